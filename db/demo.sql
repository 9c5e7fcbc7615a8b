-- Demo data: a small pharmacy and consumer-goods distribution centre.
-- Loaded after the schema and the code rows (codigos.sql).  Written for the
-- embedded database; postgresql/demo.sed and sqlserver/demo.sed turn its
-- dates into the other servers' own.
--
-- Demo users (code, name, password):
--    1  SUPERVISOR  1234   profile Supervisor: every function of the station
--   12  ANA         1234   profile Conferente (11, 39) and, personally, 42
--   13  BRUNO       846    profile Conferente; still has the default password
--   14  CARLOS      1234   inactive
--   15  DIEGO       1234   profile Separador: no access to this module
-- Passwords are stored scrambled (each character XOR 0x10): "1234" is
-- stored as !"#$ and "846" as ($&.
--
-- Volumes to try at the checking station (code, or order.number):
--   700101 (8101.1)  separated, tracked box: scan a free box (500001-500003)
--   700102 (8101.2)  separated, tracked box, SORO counted in packages of 12
--   700201 (8102.1)  closed case in status 2
--   700301 (8103.1)  separated, carton (no box, no seals)
--   700302 (8103.2)  still in separation (accepted while saiRegistrarSeparacao = 0)
--   700303 (8103.3)  check begun by BRUNO
--   700401 (8104.1), 700402 (8104.2)  checked by ANA: re-check by another user
--   700501 (8105.1)  cross-docking order in separation: refused
--   700601, 700701, 700801  in transit, processed, cancelled: refused
--
-- Dates of orders and histories are relative to the moment this script runs.

-----------------------------------------------------------------------------
-- Modules, profiles, users and rights
-----------------------------------------------------------------------------
INSERT INTO TbModulo (cdModulo, nmModulo, Versao) VALUES (1, 'Administracao', NULL);
INSERT INTO TbModulo (cdModulo, nmModulo, Versao) VALUES (2, 'Recebimento', NULL);
INSERT INTO TbModulo (cdModulo, nmModulo, Versao) VALUES (3, 'Armazenagem', NULL);
INSERT INTO TbModulo (cdModulo, nmModulo, Versao) VALUES (4, 'Separacao', NULL);
INSERT INTO TbModulo (cdModulo, nmModulo, Versao) VALUES (5, 'Etiquetagem', NULL);
INSERT INTO TbModulo (cdModulo, nmModulo, Versao) VALUES (6, 'Expedicao', NULL);
INSERT INTO TbModulo (cdModulo, nmModulo, Versao) VALUES (8, 'Carregamento', NULL);
INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (1, 'Supervisor');
INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (2, 'Conferente');
INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (3, 'Separador');

-- Passwords scrambled as stored (see the top of this file).
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (1, 1, 'SUPERVISOR', '!"#$', 1);
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (12, 2, 'ANA', '!"#$', 1);
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (13, 2, 'BRUNO', '($&', 1);
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (14, 2, 'CARLOS', '!"#$', 2);
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (15, 3, 'DIEGO', '!"#$', 1);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (1, 1);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (1, 2);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (1, 3);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (1, 4);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (1, 5);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (1, 6);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (1, 7);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (1, 8);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (2, 7);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (3, 4);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (1, 11);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (1, 39);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (1, 40);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (1, 41);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (1, 42);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (1, 43);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (1, 45);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (1, 59);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (2, 11);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (2, 39);

-- ANA may also type quantities by hand (F3).
INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (12, 42);

-----------------------------------------------------------------------------
-- Carriers, drivers, trucks and loads
-----------------------------------------------------------------------------
INSERT INTO tbTransportadoraStatus (cdTransportadoraStatus, nmTransportadoraStatus) VALUES (1, 'Ativa');
INSERT INTO tbTransportadoraStatus (cdTransportadoraStatus, nmTransportadoraStatus) VALUES (2, 'Inativa');
INSERT INTO tbMotoristaStatus (cdMotoristaStatus, nmMotoristaStatus) VALUES (1, 'Ativo');
INSERT INTO tbMotoristaStatus (cdMotoristaStatus, nmMotoristaStatus) VALUES (2, 'Inativo');
INSERT INTO tbCaminhaoStatus (cdCaminhaoStatus, nmCaminhaoStatus) VALUES (1, 'Ativo');
INSERT INTO tbCaminhaoStatus (cdCaminhaoStatus, nmCaminhaoStatus) VALUES (2, 'Em Manutenção');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (1, 'Aberta');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (2, 'Em Carregamento');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (3, 'Carregada');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (4, 'Em Trânsito');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (5, 'Finalizada');
INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, nrCNPJ, cdTransportadoraStatus) VALUES (1, 'TRANSPORTES RÁPIDO SUL LTDA', '12.345.678/0001-90', 1);
INSERT INTO tbMotorista (cdMotorista, nmMotorista, nrCNH, cdTransportadora, cdMotoristaStatus) VALUES (1, 'JOÃO CARLOS PEREIRA', '01234567890', 1, 1);
INSERT INTO tbMotorista (cdMotorista, nmMotorista, nrCNH, cdTransportadora, cdMotoristaStatus) VALUES (2, 'MARCOS ANTÔNIO OLIVEIRA', '09876543210', 1, 1);
INSERT INTO tbCaminhao (cdCaminhao, nrPlaca, nmCaminhao, cdTransportadora, cdCaminhaoStatus) VALUES (1, 'ABC1D23', 'VW DELIVERY 9.170', 1, 1);
INSERT INTO tbCaminhao (cdCaminhao, nrPlaca, nmCaminhao, cdTransportadora, cdCaminhaoStatus) VALUES (2, 'EFG4H56', 'MERCEDES-BENZ ACCELO 815', 1, 1);
INSERT INTO tbCarga (cdCarga, dtCarga, cdCaminhao, cdMotorista, cdCargaStatus) VALUES (1, strftime('%Y-%m-%d 15:00:00.000', 'now', 'localtime', '-1 day'), 1, 1, 4);

-----------------------------------------------------------------------------
-- Box types and boxes
-----------------------------------------------------------------------------

-- Type 1 is tracked (a numbered box is linked when the check starts) and
-- closed with 2 seals; type 2 is a one-way carton, neither tracked nor sealed.
-- Dimensions in mm, Volume in cm3, Peso and Capacidade in g.
INSERT INTO tbCaixaTipo (cdCaixaTipo, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear, cdCaixaTipoStatus) VALUES (1, 'Caixa Plástica Retornável 40L', 310, 400, 600, 74400, 85, 2100, 20000, 2, 45.9, 1, 1);
INSERT INTO tbCaixaTipo (cdCaixaTipo, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear, cdCaixaTipoStatus) VALUES (2, 'Caixa de Papelão Nº 4', 300, 400, 500, 60000, 80, 400, 15000, 0, 3.5, 0, 1);

-- 500004 travels with volume 700401 (checked), 500007 with volume 700601
-- (in transit); 500005 stayed at a store; 500006 and 500008 are withdrawn.
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (500001, 1, 1, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (500002, 1, 1, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (500003, 1, 1, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (500004, 1, 2, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (500005, 1, 3, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (500006, 1, 4, 1);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (500007, 1, 5, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (500008, 1, 4, 2);

-----------------------------------------------------------------------------
-- Routes and customers
-----------------------------------------------------------------------------
INSERT INTO tbRotaStatus (cdRotaStatus, nmRotaStatus) VALUES (1, 'Ativa');
INSERT INTO tbRotaStatus (cdRotaStatus, nmRotaStatus) VALUES (2, 'Inativa');
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (1, 'ROTA 01 - CENTRO', 1, 1, 1, 1);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (2, 'ROTA 02 - ZONA NORTE', 1, 1, 2, 2);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (3, 'ROTA 03 - INTERIOR', 1, 2, NULL, NULL);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (4, 'ROTA 04 - LITORAL', 2, 2, NULL, NULL);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (101, 'DROGARIA SÃO JOÃO - CENTRO', 1);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (102, 'FARMÁCIA POPULAR VIDA', 1);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (103, 'DROGARIA BOA SAÚDE', 2);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (104, 'FARMÁCIA DO TRABALHADOR', 3);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (105, 'DROGARIA NOVA ESPERANÇA', 2);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (106, 'FARMÁCIA SANTA LUZIA', NULL);

-----------------------------------------------------------------------------
-- Manufacturers, control classes, streets, sectors and addresses
-----------------------------------------------------------------------------
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (1, 'FARMAQUÍMICA PAULISTA S/A');
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (2, 'LABORATÓRIO SANTA CLARA LTDA');
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (3, 'NEUROFARMA INDÚSTRIA FARMACÊUTICA LTDA');
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (4, 'HOSPITALAR SOROS DO BRASIL LTDA');
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (5, 'HIGIENE BRASIL IND. E COM. LTDA');
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (6, 'SOLARIS COSMÉTICOS LTDA');

-- 1 = controlled by lot; 3 = the lot picked is the lot shipped: lots may not
-- be edited at the checking station.
INSERT INTO tbProdutoControle (cdProdutoControle, nmProdutoControle) VALUES (1, 'Controle por Lote');
INSERT INTO tbProdutoControle (cdProdutoControle, nmProdutoControle) VALUES (2, 'Controle por Validade');
INSERT INTO tbProdutoControle (cdProdutoControle, nmProdutoControle) VALUES (3, 'Medicamento Controlado (Lote Fixo)');
INSERT INTO tbEnderecoRua (cdEnderecoRua, nmEnderecoRua) VALUES (1, 'Rua A');
INSERT INTO tbEnderecoRua (cdEnderecoRua, nmEnderecoRua) VALUES (2, 'Rua B');
INSERT INTO tbEnderecoRua (cdEnderecoRua, nmEnderecoRua) VALUES (3, 'Rua C');
INSERT INTO tbEnderecoRua (cdEnderecoRua, nmEnderecoRua) VALUES (4, 'Rua D');
INSERT INTO tbEnderecoRua (cdEnderecoRua, nmEnderecoRua) VALUES (5, 'Rua E');
INSERT INTO tbEnderecoSetor (cdEnderecoSetor, nmEnderecoSetor, cdProdutoControle) VALUES (1, 'Picking Medicamentos', 1);
INSERT INTO tbEnderecoSetor (cdEnderecoSetor, nmEnderecoSetor, cdProdutoControle) VALUES (2, 'Picking Medicamentos Controlados', 3);
INSERT INTO tbEnderecoSetor (cdEnderecoSetor, nmEnderecoSetor, cdProdutoControle) VALUES (3, 'Picking Higiene e Beleza', 2);
INSERT INTO tbEnderecoSetor (cdEnderecoSetor, nmEnderecoSetor, cdProdutoControle) VALUES (4, 'Armazenagem Porta-Pallet', 1);

-- Picking addresses (type 1, street.building.position) and pallet addresses
-- (type 2, street.building.level.position), stored as digits:
-- 01001003 is A.001.003, 040020101 is D.002.01.01.  Address 111 is out of use.
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (1, '01001001', 1, 1, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (2, '01001002', 1, 1, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (3, '01001003', 1, 1, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (4, '02001001', 2, 2, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (5, '02001002', 2, 2, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (6, '01002001', 1, 1, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (7, '01002002', 1, 1, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (8, '01002003', 1, 1, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (9, '03001001', 3, 3, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (10, '03001002', 3, 3, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (11, '03001003', 3, 3, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (12, '03001004', 3, 3, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (13, '03001005', 3, 3, 1, 1, 60000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (101, '040010101', 4, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (102, '040010102', 4, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (103, '040010201', 4, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (104, '040020101', 4, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (105, '040020102', 4, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (106, '050010101', 5, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (107, '050010102', 5, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (108, '050010201', 5, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (109, '050020101', 5, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (110, '050020102', 5, 4, 2, 1, 1728000);
INSERT INTO tbEndereco (cdEndereco, nmEndereco, cdEnderecoRua, cdEnderecoSetor, cdEnderecoTipo, Status, Volume) VALUES (111, '050020201', 5, 4, 2, 0, 1728000);

-----------------------------------------------------------------------------
-- Products and barcodes
-----------------------------------------------------------------------------

-- Dimensions in mm, Volume in cm3, Peso in g, shelf lives in days.
-- Embalagem: units in the manufacturer's carton (the DUN-14 barcode).
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1001, 'DIPIRONA SÓDICA 500MG 10 COMPRIMIDOS', 24, 20, 60, 100, 120, 15, 0, 24, 120, 180, 60, 1, 1, 1, 0);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1002, 'PARACETAMOL 750MG 20 COMPRIMIDOS', 24, 25, 70, 110, 193, 25, 0, 24, 120, 180, 60, 1, 1, 2, 0);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1003, 'IBUPROFENO 400MG 10 CÁPSULAS', 12, 20, 55, 95, 105, 14, 0, 12, 60, 180, 60, 2, 1, 3, 0);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1004, 'AMOXICILINA 500MG 21 CÁPSULAS', 12, 30, 65, 120, 234, 32, 0, 12, 48, 180, 90, 2, 3, 4, 1);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1005, 'CLONAZEPAM 2MG 30 COMPRIMIDOS', 12, 20, 50, 90, 90, 18, 0, 12, 48, 180, 90, 3, 3, 5, 1);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1006, 'OMEPRAZOL 20MG 28 CÁPSULAS', 24, 35, 60, 110, 231, 30, 0, 24, 96, 180, 60, 1, 1, 6, 0);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1007, 'LOSARTANA POTÁSSICA 50MG 30 COMPRIMIDOS', 24, 25, 65, 115, 187, 28, 0, 24, 120, 180, 60, 2, 1, 7, 0);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1008, 'SORO FISIOLÓGICO 0,9% 500ML', 12, 190, 90, 60, 1026, 530, 1, 12, 48, 120, 60, 4, 1, 8, 0);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1009, 'CREME DENTAL MENTA 90G', 12, 40, 45, 190, 342, 110, 0, 24, 144, 120, 45, 5, 2, 9, 0);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1010, 'SABONETE LÍQUIDO ERVA-DOCE 250ML', 24, 180, 70, 45, 567, 280, 1, 24, 96, 120, 45, 5, 2, 10, 0);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1011, 'SHAMPOO ANTICASPA 200ML', 12, 170, 60, 40, 408, 230, 1, 12, 72, 120, 45, 5, 2, 11, 0);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdFabricante, cdProdutoControle, cdEndereco, ControlSNGPC) VALUES (1012, 'PROTETOR SOLAR FPS 50 120ML', 12, 150, 55, 35, 289, 150, 1, 12, 48, 180, 90, 6, 2, 12, 0);

-- Each product: its unit barcode (EAN-13, the main one) and its carton
-- barcode (DUN-14) standing for the carton's units.
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1001, '7891234001016', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1001, '17891234001013', 24, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1002, '7891234001023', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1002, '17891234001020', 24, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1003, '7896543002037', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1003, '17896543002034', 12, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1004, '7896543002044', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1004, '17896543002041', 12, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1005, '7894321003054', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1005, '17894321003051', 12, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1006, '7891234001061', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1006, '17891234001068', 24, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1007, '7896543002075', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1007, '17896543002072', 24, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1008, '7893344004086', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1008, '17893344004083', 12, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1009, '7897788005098', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1009, '17897788005095', 12, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1010, '7897788005104', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1010, '17897788005101', 24, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1011, '7897788005111', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1011, '17897788005118', 12, 0);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1012, '7895566006121', 1, 1);
INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) VALUES (1012, '17895566006128', 12, 0);

-----------------------------------------------------------------------------
-- Lots and stock
-----------------------------------------------------------------------------
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (1, 1001, 'DP25K071', '2025-11-10', '2027-11-30');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (2, 1001, 'DP26B112', '2026-02-12', '2028-02-29');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (3, 1002, 'PC25E033', '2025-05-20', '2027-05-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (4, 1002, 'PC26C210', '2026-03-05', '2028-03-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (5, 1003, 'IB25F501', '2025-06-02', '2027-06-30');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (6, 1003, 'IB26A017', '2026-01-15', '2028-01-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (7, 1004, 'AMX2609B', '2026-09-01', '2028-09-30');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (8, 1005, 'CLZ25120', '2025-12-01', '2027-12-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (9, 1005, 'CLZ26031', '2026-03-10', '2028-03-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (10, 1006, 'OM25H44', '2025-08-10', '2027-08-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (11, 1006, 'OM26B08', '2026-02-20', '2028-02-29');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (12, 1007, 'LS25J19', '2025-10-05', '2027-10-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (13, 1008, 'SF2611A', '2026-11-03', '2028-11-30');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (14, 1008, 'SF2607C', '2026-07-14', '2028-07-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (15, 1009, 'CD26E090', '2026-05-08', '2028-05-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (16, 1010, 'SB26D15', '2026-04-22', '2028-04-30');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (17, 1011, 'SH25L02', '2025-12-02', '2027-12-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (18, 1011, 'SH26F11', '2026-06-11', '2028-06-30');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (19, 1012, 'PS26A77', '2026-01-27', '2028-01-31');
INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (20, 1012, 'PS25C01', '2025-03-18', '2027-03-31');

-- Stock at picking addresses (1-13) and pallet addresses (101-111).
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (1, 1, 40);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (2, 1, 30);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (3, 2, 50);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (4, 2, 20);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (5, 3, 30);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (6, 3, 20);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (7, 4, 25);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (8, 5, 30);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (10, 6, 40);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (12, 7, 60);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (13, 8, 48);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (14, 8, 12);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (15, 9, 72);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (16, 10, 48);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (17, 11, 36);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (19, 12, 24);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (1, 101, 480);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (2, 102, 600);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (4, 103, 288);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (11, 104, 240);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (6, 105, 192);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (16, 106, 240);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (13, 107, 360);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (14, 108, 120);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (9, 109, 144);
INSERT INTO tbEstoqueProducao (cdLote, cdEndereco, qtLote) VALUES (18, 110, 144);
INSERT INTO tbEstoqueEspera (cdLote, qtLote) VALUES (3, 100);
INSERT INTO tbEstoqueEspera (cdLote, qtLote) VALUES (5, 60);
INSERT INTO tbEstoqueEspera (cdLote, qtLote) VALUES (7, 24);
INSERT INTO tbEstoqueEspera (cdLote, qtLote) VALUES (15, 144);
INSERT INTO tbEstoqueEspera (cdLote, qtLote) VALUES (19, 36);
INSERT INTO tbEstoqueSegregado (cdLote, qtLote) VALUES (20, 12);
INSERT INTO tbEstoqueCrossDocking (cdLote, cdSaida, qtLote) VALUES (12, 8105, 60);

-----------------------------------------------------------------------------
-- Outbound orders and their volumes
-----------------------------------------------------------------------------

-- Order statuses follow from the statuses of their volumes:
--   8101 volumes 4, 4        -> 3 (tracked boxes; ready to check)
--   8102 volume 2, closed case -> 2
--   8103 volumes 4, 3, 5     -> 3 (untracked cartons; 700303 begun by BRUNO)
--   8104 volumes 6, 6        -> 3 (checked by ANA; 700402 with a pendency)
--   8105 volume 3, cross-docking -> 3
--   8106 volume 9            -> 5 (in transit)
--   8107 volume 1            -> 1
--   8108 volume 11           -> 6
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8101, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-150 minutes'), 'PED-0045871', 1, 3, 101, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8102, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-140 minutes'), 'PED-0045872', 1, 2, 102, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8103, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-130 minutes'), 'PED-0045880', 1, 3, 104, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8104, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-240 minutes'), 'PED-0045866', 1, 3, 103, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8105, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-100 minutes'), 'CD-0002231', 2, 3, 105, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8106, strftime('%Y-%m-%d 09:15:00.000', 'now', 'localtime', '-1 day'), 'PED-0045790', 1, 5, 101, 1);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8107, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-60 minutes'), 'PED-0045891', 1, 1, 102, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8108, strftime('%Y-%m-%d 10:00:00.000', 'now', 'localtime', '-1 day'), 'PED-0045801', 1, 6, 103, NULL);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8101, 1001, 20, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8101, 1002, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8101, 1006, 18, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8101, 1008, 24, 12);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8101, 1009, 6, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8102, 1010, 24, 24);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8103, 1003, 15, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8103, 1007, 30, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8103, 1011, 6, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8103, 1012, 4, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8103, 1004, 5, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8103, 1002, 12, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8103, 1009, 3, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8104, 1005, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8104, 1001, 24, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8104, 1009, 12, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8104, 1003, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8104, 1002, 20, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8105, 1007, 60, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8106, 1012, 6, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8106, 1011, 12, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8107, 1006, 14, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (8108, 1008, 12, 12);

-- 700101: two lots of DIPIRONA; OMEPRAZOL picked from a picking and a pallet address.
-- 700102: SORO FISIOLÓGICO picked in packages of 12 (qtEmbalagem 12).
-- 700201: a closed case of 24 SABONETE LÍQUIDO (box type 0), label printed.
-- 700401: checked by ANA, box 500004 and two seals.
-- 700402: checked by ANA, finished with 2 PARACETAMOL pending.
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700101, 8101, 1, 1, 4, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700102, 8101, 2, 1, 4, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700201, 8102, 1, 0, 2, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700301, 8103, 1, 2, 4, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700302, 8103, 2, 2, 3, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700303, 8103, 3, 2, 5, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700401, 8104, 1, 1, 6, 500004);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700402, 8104, 2, 2, 6, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700501, 8105, 1, 2, 3, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700601, 8106, 1, 1, 9, 500007);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700701, 8107, 1, 1, 1, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (700801, 8108, 1, 2, 11, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700101, 1001, 20, 20, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700101, 1002, 10, 10, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700101, 1006, 18, 18, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700102, 1008, 24, 24, 12);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700102, 1009, 6, 6, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700201, 1010, 24, 0, 24);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700301, 1003, 15, 15, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700301, 1007, 30, 30, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700301, 1011, 6, 6, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700302, 1012, 4, 0, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700302, 1004, 5, 0, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700303, 1002, 12, 12, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700303, 1009, 3, 3, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700401, 1005, 10, 10, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700401, 1001, 24, 24, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700401, 1009, 12, 12, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700402, 1003, 10, 10, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700402, 1002, 20, 18, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700501, 1007, 60, 0, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700601, 1012, 6, 6, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700601, 1011, 12, 12, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700701, 1006, 14, 0, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (700801, 1008, 12, 0, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700101, 1, 4, 1, 12, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700101, 2, 4, 1, 8, 8);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700101, 3, 4, 2, 10, 10);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700101, 10, 4, 6, 6, 6);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700101, 11, 4, 104, 12, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700102, 13, 4, 8, 24, 24);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700102, 15, 4, 9, 6, 6);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700201, 16, 4, 106, 24, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700301, 5, 4, 3, 10, 10);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700301, 6, 4, 3, 5, 5);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700301, 12, 4, 7, 30, 30);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700301, 17, 4, 11, 6, 6);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700302, 19, 4, 12, 4, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700302, 7, 4, 4, 5, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700303, 3, 4, 2, 12, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700303, 15, 4, 9, 3, 3);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700401, 8, 4, 5, 10, 10);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700401, 1, 4, 1, 24, 24);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700401, 15, 4, 9, 12, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700402, 5, 4, 3, 10, 10);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700402, 3, 4, 2, 12, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700402, 4, 4, 2, 8, 6);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700501, 12, 2, NULL, 60, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700601, 19, 4, 12, 6, 6);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700601, 17, 4, 11, 12, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700701, 10, 4, 6, 14, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (700801, 14, 4, 8, 12, 0);

-- The check of 700303 that BRUNO began: 5 of 12 PARACETAMOL counted.
INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) VALUES (700303, 3, 4, 2, 12, 5);
INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) VALUES (700303, 15, 4, 9, 3, 0);

-- Reservations of the open volumes (reason 1): requested units before the
-- check, served units after it.  Plus one picking replenishment (reason 2).
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 1, 1, 1, 700101, 12);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 1, 2, 1, 700101, 8);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 2, 3, 1, 700101, 10);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 6, 10, 1, 700101, 6);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 104, 11, 1, 700101, 12);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 8, 13, 1, 700102, 24);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 9, 15, 1, 700102, 6);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 106, 16, 1, 700201, 24);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 3, 5, 1, 700301, 10);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 3, 6, 1, 700301, 5);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 7, 12, 1, 700301, 30);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 11, 17, 1, 700301, 6);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 12, 19, 1, 700302, 4);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 4, 7, 1, 700302, 5);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 2, 3, 1, 700303, 12);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 9, 15, 1, 700303, 3);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 5, 8, 1, 700401, 10);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 1, 1, 1, 700401, 24);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 9, 15, 1, 700401, 12);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 3, 5, 1, 700402, 10);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 2, 3, 1, 700402, 12);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 2, 4, 1, 700402, 6);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 2, NULL, 12, 1, 700501, 60);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, 4, 6, 10, 1, 700701, 14);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) VALUES (1, 4, 101, 1, 2, 1, 48);
INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (700401, '1000234');
INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (700401, '1000235');
INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (700601, '1000101');
INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (700601, '1000102');

-----------------------------------------------------------------------------
-- Status history, audit trail and divergences
-----------------------------------------------------------------------------

-- Times relative to when this script runs: ANA checked 700401 and 700402 a
-- little over an hour ago, BRUNO began 700303 twenty minutes ago and checked
-- 700601 yesterday.
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700303, 5, 13, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-20 minutes'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700401, 5, 12, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-95 minutes'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700401, 6, 12, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-90 minutes'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700402, 5, 12, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-80 minutes'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700402, 6, 12, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-76 minutes'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 5, 13, strftime('%Y-%m-%d 10:12:00.000', 'now', 'localtime', '-1 day'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 6, 13, strftime('%Y-%m-%d 10:19:00.000', 'now', 'localtime', '-1 day'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 7, 1, strftime('%Y-%m-%d 14:05:00.000', 'now', 'localtime', '-1 day'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 8, 1, strftime('%Y-%m-%d 16:40:00.000', 'now', 'localtime', '-1 day'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 9, 1, strftime('%Y-%m-%d 17:30:00.000', 'now', 'localtime', '-1 day'));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700801, 11, 1, strftime('%Y-%m-%d 11:00:00.000', 'now', 'localtime', '-1 day'));
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (13, 30, 700303, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-20 minutes'), 'Em Conferência', 'CONF-02', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (12, 30, 700401, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-95 minutes'), 'Em Conferência', 'CONF-01', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (12, 30, 700401, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-90 minutes'), 'Conferido', 'CONF-01', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (12, 30, 700402, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-80 minutes'), 'Em Conferência', 'CONF-01', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (12, 30, 700402, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-76 minutes'), 'Conferido', 'CONF-01', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (13, 30, 700601, strftime('%Y-%m-%d 10:12:00.000', 'now', 'localtime', '-1 day'), 'Em Conferência', 'CONF-02', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (13, 30, 700601, strftime('%Y-%m-%d 10:19:00.000', 'now', 'localtime', '-1 day'), 'Conferido', 'CONF-02', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (1, 30, 700601, strftime('%Y-%m-%d 14:05:00.000', 'now', 'localtime', '-1 day'), 'Registrado na Expedição', 'EXPED-01', 'Expedicao', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (1, 30, 700601, strftime('%Y-%m-%d 16:40:00.000', 'now', 'localtime', '-1 day'), 'Carregado', 'EXPED-01', 'Carregamento', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (1, 30, 700601, strftime('%Y-%m-%d 17:30:00.000', 'now', 'localtime', '-1 day'), 'Em Trânsito', 'EXPED-01', 'Carregamento', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (1, 30, 700801, strftime('%Y-%m-%d 11:00:00.000', 'now', 'localtime', '-1 day'), 'Cancelado', 'ADM-01', 'Administracao', '1.0.0.0');

-- PARACETAMOL left pending in 700402, charged to its picking address.
INSERT INTO tbSaidaVolumeErroSeparacao (cdErroSeparacao, dtErroSeparacao, cdVolume, cdProduto, cdErroTipo, cdEndereco) VALUES (1, strftime('%Y-%m-%d 00:00:00.000', 'now', 'localtime'), 700402, 1002, 1, 2);
