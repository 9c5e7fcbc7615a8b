-- Code rows every warehouse database needs: status and type codes, the
-- functions and the module of the checking station, the closed-case box type
-- and the system parameters the station reads.  Loaded after the schema into
-- the demo database and into every test database.
--
-- Portable: plain single-row INSERT statements that run unchanged on SQLite
-- and on SQL Server.

-- Volume statuses (codes above 100: re-check cycle)
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (1, 'Processado');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (2, 'Etiqueta Impressa');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (3, 'Em Separação');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (4, 'Separado');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (5, 'Em Conferência');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (6, 'Conferido');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (7, 'Registrado na Expedição');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (8, 'Carregado');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (9, 'Em Trânsito');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (10, 'Entregue');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (11, 'Cancelado');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (101, 'Em Reconferência');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (102, 'Reconferido');

-- Order statuses (derived from the statuses of the order's volumes)
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (1, 'Aguardando');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (2, 'Impresso');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (3, 'Em Operação');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (4, 'Em Expedição');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (5, 'Finalizado');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (6, 'Cancelado');

-- Order types
INSERT INTO tbSaidaTipo (cdSaidaTipo, nmSaidaTipo) VALUES (1, 'Normal');
INSERT INTO tbSaidaTipo (cdSaidaTipo, nmSaidaTipo) VALUES (2, 'Cross-Docking');

-- Box statuses
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (1, 'Disponível');
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (2, 'Ocupada');
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (3, 'Na Loja');
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (4, 'Retirada de Circulação');
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (5, 'Em Trânsito');

-- Box type statuses
INSERT INTO tbCaixaTipoStatus (cdCaixaTipoStatus, nmCaixaTipoStatus) VALUES (1, 'Ativo');
INSERT INTO tbCaixaTipoStatus (cdCaixaTipoStatus, nmCaixaTipoStatus) VALUES (2, 'Inativo');

-- Why a box was withdrawn from circulation
INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES (1, 'Danificada');
INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES (2, 'Extraviada');
INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES (3, 'Em Manutenção');
INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES (4, 'Retida no Cliente');

-- Box type 0: the closed case (the product's own sealed carton)
INSERT INTO tbCaixaTipo (cdCaixaTipo, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear, cdCaixaTipoStatus) VALUES (0, 'Caixa Fechada', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- Stock types
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (1, 'Área de Espera');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (2, 'Cross-Docking');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (3, 'Segregado');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (4, 'Armazenagem');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (5, 'Expedição');

-- Reservation reasons
INSERT INTO tbEstoqueReservaMotivo (cdReservaMotivo, nmReservaMotivo) VALUES (1, 'Volume de Saída');
INSERT INTO tbEstoqueReservaMotivo (cdReservaMotivo, nmReservaMotivo) VALUES (2, 'Ressuprimento de Picking');
INSERT INTO tbEstoqueReservaMotivo (cdReservaMotivo, nmReservaMotivo) VALUES (3, 'Inventário');

-- Divergence types found by checking
INSERT INTO tbErroTipo (cdErroTipo, nmErroTipo) VALUES (1, 'Produto Pendente');
INSERT INTO tbErroTipo (cdErroTipo, nmErroTipo) VALUES (2, 'Quantidade Acima da Solicitada');
INSERT INTO tbErroTipo (cdErroTipo, nmErroTipo) VALUES (3, 'Produto Não Pertence ao Volume');

-- User statuses
INSERT INTO tbUsuarioStatus (cdUsuarioStatus, nmUsuarioStatus) VALUES (1, 'Ativo');
INSERT INTO tbUsuarioStatus (cdUsuarioStatus, nmUsuarioStatus) VALUES (2, 'Inativo');

-- Address types and their display masks.  Addresses are stored as digits
-- only; a capital letter of the mask stands for a letter stored as two
-- digits (01 = A ... 26 = Z), each 0 for one digit.
--   picking: street . building . position        01001003  -> A.001.003
--   pallet:  street . building . level . position 040020101 -> D.002.01.01
INSERT INTO tbEnderecoTipo (cdEnderecoTipo, nmEnderecoTipo, Mascara) VALUES (1, 'Picking', 'L.000.000;0;_');
INSERT INTO tbEnderecoTipo (cdEnderecoTipo, nmEnderecoTipo, Mascara) VALUES (2, 'Pallet', 'L.000.00.00;0;_');

-- Program module of the checking station
INSERT INTO TbModulo (cdModulo, nmModulo, Versao) VALUES (7, 'Conferencia', NULL);

-- Functions of the checking station (windows, actions, audit)
INSERT INTO tbFuncao (cdFuncao, nmFuncao) VALUES (11, 'Configurar Estação');
INSERT INTO tbFuncao (cdFuncao, nmFuncao) VALUES (30, 'Alterar Status do Volume');
INSERT INTO tbFuncao (cdFuncao, nmFuncao) VALUES (39, 'Conferir Saída');
INSERT INTO tbFuncao (cdFuncao, nmFuncao) VALUES (40, 'Reiniciar Conferência Iniciada por Outro Usuário');
INSERT INTO tbFuncao (cdFuncao, nmFuncao) VALUES (41, 'Reconferir Volume');
INSERT INTO tbFuncao (cdFuncao, nmFuncao) VALUES (42, 'Informar Quantidade na Conferência');
INSERT INTO tbFuncao (cdFuncao, nmFuncao) VALUES (43, 'Finalizar Conferência com Pendências');
INSERT INTO tbFuncao (cdFuncao, nmFuncao) VALUES (45, 'Vincular Quantidade de Lacres Diferente do Tipo de Caixa');
INSERT INTO tbFuncao (cdFuncao, nmFuncao) VALUES (59, 'Conferir Volume sem Vincular Caixa');

-- System parameters read by the checking station (values are text)
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (1, 'endMascaraPicking', 'L.000.000;0;_', 'Máscara de exibição dos endereços de picking');
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (2, 'endMascaraPallet', 'L.000.00.00;0;_', 'Máscara de exibição dos endereços de pallet');
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (3, 'saiExibirEstoquePendenciaConferencia', '1', '1 = o relatório de pendências da conferência lista o estoque dos produtos pendentes');
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (4, 'saiRegistrarSeparacao', '0', '1 = volumes em separação não podem ser conferidos');
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (5, 'saiEficienciaMinima', '90', 'Eficiência mínima da conferência, em percentual');
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (6, 'saiIndicadoresProdutividadeMeta', '500', 'Meta de produtividade da conferência, em unidades por hora');
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (7, 'saiIndicadoresProdutividadeAceitavel', '400', 'Produtividade aceitável da conferência, em unidades por hora');
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (8, 'saiHabilitarConferenciaCaixaFechadaDesktop', '1', '0 = caixas fechadas não podem ser conferidas na estação de conferência');
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (9, 'saiExibirDadosCliente', '1', '0 = os dados do cliente da saída ficam ocultos');
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro, dsParametro) VALUES (10, 'saiBuscarAreaEspera', '1', '1 = o estoque das pendências também é buscado na área de espera');
