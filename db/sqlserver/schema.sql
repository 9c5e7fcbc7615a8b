-- The checking station's schema on a SQL Server test database: the same
-- tables, columns, keys and indexes as the embedded database
-- (db/schema_sqlite.sql).  Not run by itself: gerar_script.sh in this folder
-- writes one script of this schema, the code rows (db/codigos.sql) and the
-- demo data (db/demo.sql, its dates through demo.sed), and the build writes
-- that script as build/sqlserver/conferencia.sql.
--
-- Run the script on a new, empty database with a case-insensitive collation:
--   sqlcmd -S server -d database -i build/sqlserver/conferencia.sql
-- The file is UTF-8 (with a byte order mark); a sqlcmd that does not detect
-- it needs -f 65001.  Batches are separated by GO.
--
-- Types: 64-bit codes bigint, other integers int, texts varchar(255),
-- date-times datetime, decimals decimal(18,2).  tbHistorico.cdHistorico and
-- tbEstoqueReserva.cdReserva are IDENTITY columns; every other key is given
-- by whoever inserts.  No foreign keys and no triggers, as on the embedded
-- database; the references are given as comments (-> table).

SET DATEFORMAT ymd;
SET NOCOUNT ON;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO

-- Refuse a database that already holds the schema, or that compares texts
-- with regard to case: nothing after this batch runs then.
IF OBJECT_ID('dbo.tbSaidaVolume', 'U') IS NOT NULL
BEGIN
    RAISERROR('The database already holds the checking station''s tables; nothing was changed.', 16, 1);
    SET NOEXEC ON;
END
ELSE IF CONVERT(varchar(255), DATABASEPROPERTYEX(DB_NAME(), 'Collation')) LIKE '%[_]CS[_]%'
     OR CONVERT(varchar(255), DATABASEPROPERTYEX(DB_NAME(), 'Collation')) LIKE '%[_]BIN%'
BEGIN
    RAISERROR('The database collation is case-sensitive; the station needs a case-insensitive one (for example Latin1_General_CI_AI).', 16, 1);
    SET NOEXEC ON;
END
GO

-----------------------------------------------------------------------------
-- Users, profiles, modules and functions
-----------------------------------------------------------------------------

CREATE TABLE dbo.tbUsuarioStatus (
    cdUsuarioStatus   int NOT NULL CONSTRAINT PK_tbUsuarioStatus PRIMARY KEY,  -- 2 = inactive, any other = active
    nmUsuarioStatus   varchar(255) NOT NULL
);

CREATE TABLE dbo.tbUsuarioPerfil (
    cdPerfil          int NOT NULL CONSTRAINT PK_tbUsuarioPerfil PRIMARY KEY,
    nmPerfil          varchar(255) NOT NULL
);

CREATE TABLE dbo.tbUsuario (
    cdUsuario         int NOT NULL CONSTRAINT PK_tbUsuario PRIMARY KEY,
    cdPerfil          int NOT NULL,                   -- -> tbUsuarioPerfil
    nmUsuario         varchar(255) NOT NULL,
    Senha             varchar(255) COLLATE Latin1_General_CS_AS NULL,  -- scrambled password, compared exactly
    cdUsuarioStatus   int NOT NULL                    -- -> tbUsuarioStatus
);

CREATE TABLE dbo.TbModulo (
    cdModulo          int NOT NULL CONSTRAINT PK_TbModulo PRIMARY KEY,  -- 7 = checking station
    nmModulo          varchar(255) NOT NULL,
    Versao            varchar(255) NULL               -- version that last ran
);

CREATE TABLE dbo.tbUsuarioPerfilModulo (
    cdPerfil          int NOT NULL,                   -- -> tbUsuarioPerfil
    cdModulo          int NOT NULL,                   -- -> TbModulo
    CONSTRAINT PK_tbUsuarioPerfilModulo PRIMARY KEY (cdPerfil, cdModulo)
);

CREATE TABLE dbo.tbUsuarioModulo (
    cdUsuario         int NOT NULL,                   -- -> tbUsuario
    cdModulo          int NOT NULL,                   -- -> TbModulo
    CONSTRAINT PK_tbUsuarioModulo PRIMARY KEY (cdUsuario, cdModulo)
);

CREATE TABLE dbo.tbFuncao (
    cdFuncao          int NOT NULL CONSTRAINT PK_tbFuncao PRIMARY KEY,
    nmFuncao          varchar(255) NOT NULL
);

CREATE TABLE dbo.tbUsuarioPerfilFuncao (
    cdPerfil          int NOT NULL,                   -- -> tbUsuarioPerfil
    cdFuncao          int NOT NULL,                   -- -> tbFuncao
    CONSTRAINT PK_tbUsuarioPerfilFuncao PRIMARY KEY (cdPerfil, cdFuncao)
);

CREATE TABLE dbo.tbUsuarioFuncao (
    cdUsuario         int NOT NULL,                   -- -> tbUsuario
    cdFuncao          int NOT NULL,                   -- -> tbFuncao
    CONSTRAINT PK_tbUsuarioFuncao PRIMARY KEY (cdUsuario, cdFuncao)
);

-----------------------------------------------------------------------------
-- Audit history and system parameters
-----------------------------------------------------------------------------

CREATE TABLE dbo.tbHistorico (
    cdHistorico       bigint IDENTITY(1,1) NOT NULL CONSTRAINT PK_tbHistorico PRIMARY KEY,
    cdUsuario         int NOT NULL,                   -- -> tbUsuario
    cdFuncao          int NOT NULL,                   -- -> tbFuncao (30 = volume status change)
    cdRegistro        bigint NULL,                    -- code of the record acted upon
    DataHora          datetime NOT NULL,
    Observacao        varchar(255) NULL,
    Estacao           varchar(255) NULL,
    Modulo            varchar(255) NULL,
    Versao            varchar(255) NULL
);
CREATE INDEX ixHistoricoRegistro ON dbo.tbHistorico (cdRegistro, cdFuncao);

CREATE TABLE dbo.tbParametro (
    cdParametro       int NOT NULL CONSTRAINT PK_tbParametro PRIMARY KEY,
    nmParametro       varchar(255) NOT NULL,
    vlParametro       varchar(255) NULL,              -- always handled as text
    dsParametro       varchar(255) NULL               -- what the parameter does
);
CREATE UNIQUE INDEX ixParametroNome ON dbo.tbParametro (nmParametro);

-----------------------------------------------------------------------------
-- Carriers, drivers, trucks, loads
-----------------------------------------------------------------------------

CREATE TABLE dbo.tbTransportadoraStatus (
    cdTransportadoraStatus int NOT NULL CONSTRAINT PK_tbTransportadoraStatus PRIMARY KEY,
    nmTransportadoraStatus varchar(255) NOT NULL
);

CREATE TABLE dbo.tbTransportadora (
    cdTransportadora  int NOT NULL CONSTRAINT PK_tbTransportadora PRIMARY KEY,
    nmTransportadora  varchar(255) NOT NULL,
    nrCNPJ            varchar(255) NULL,
    cdTransportadoraStatus int NOT NULL               -- -> tbTransportadoraStatus
);

CREATE TABLE dbo.tbMotoristaStatus (
    cdMotoristaStatus int NOT NULL CONSTRAINT PK_tbMotoristaStatus PRIMARY KEY,
    nmMotoristaStatus varchar(255) NOT NULL
);

CREATE TABLE dbo.tbMotorista (
    cdMotorista       int NOT NULL CONSTRAINT PK_tbMotorista PRIMARY KEY,
    nmMotorista       varchar(255) NOT NULL,
    nrCNH             varchar(255) NULL,
    cdTransportadora  int NULL,                       -- -> tbTransportadora
    cdMotoristaStatus int NOT NULL                    -- -> tbMotoristaStatus
);

CREATE TABLE dbo.tbCaminhaoStatus (
    cdCaminhaoStatus  int NOT NULL CONSTRAINT PK_tbCaminhaoStatus PRIMARY KEY,
    nmCaminhaoStatus  varchar(255) NOT NULL
);

CREATE TABLE dbo.tbCaminhao (
    cdCaminhao        int NOT NULL CONSTRAINT PK_tbCaminhao PRIMARY KEY,
    nrPlaca           varchar(255) NOT NULL,
    nmCaminhao        varchar(255) NULL,              -- model / description
    cdTransportadora  int NULL,                       -- -> tbTransportadora
    cdCaminhaoStatus  int NOT NULL                    -- -> tbCaminhaoStatus
);

CREATE TABLE dbo.tbCargaStatus (
    cdCargaStatus     int NOT NULL CONSTRAINT PK_tbCargaStatus PRIMARY KEY,
    nmCargaStatus     varchar(255) NOT NULL
);

CREATE TABLE dbo.tbCarga (
    cdCarga           int NOT NULL CONSTRAINT PK_tbCarga PRIMARY KEY,
    dtCarga           datetime NULL,
    cdCaminhao        int NULL,                       -- -> tbCaminhao
    cdMotorista       int NULL,                       -- -> tbMotorista
    cdCargaStatus     int NOT NULL                    -- -> tbCargaStatus
);

-----------------------------------------------------------------------------
-- Boxes and box types
-----------------------------------------------------------------------------

CREATE TABLE dbo.tbCaixaTipoStatus (
    cdCaixaTipoStatus int NOT NULL CONSTRAINT PK_tbCaixaTipoStatus PRIMARY KEY,
    nmCaixaTipoStatus varchar(255) NOT NULL
);

-- Type 0 is the closed case: the product's own sealed carton.
CREATE TABLE dbo.tbCaixaTipo (
    cdCaixaTipo       int NOT NULL CONSTRAINT PK_tbCaixaTipo PRIMARY KEY,
    nmCaixaTipo       varchar(255) NOT NULL,
    Altura            int NOT NULL CONSTRAINT DF_tbCaixaTipo_Altura DEFAULT 0,
    Largura           int NOT NULL CONSTRAINT DF_tbCaixaTipo_Largura DEFAULT 0,
    Comprimento       int NOT NULL CONSTRAINT DF_tbCaixaTipo_Comprimento DEFAULT 0,
    Volume            int NOT NULL CONSTRAINT DF_tbCaixaTipo_Volume DEFAULT 0,
    Aproveitamento    int NOT NULL CONSTRAINT DF_tbCaixaTipo_Aproveitamento DEFAULT 0,
    Peso              int NOT NULL CONSTRAINT DF_tbCaixaTipo_Peso DEFAULT 0,
    Capacidade        int NOT NULL CONSTRAINT DF_tbCaixaTipo_Capacidade DEFAULT 0,
    qtLacre           int NOT NULL CONSTRAINT DF_tbCaixaTipo_qtLacre DEFAULT 0,  -- seals a box of this type takes
    vlUnitario        decimal(18,2) NOT NULL CONSTRAINT DF_tbCaixaTipo_vlUnitario DEFAULT 0,  -- 2 decimal places
    Rastrear          int NOT NULL CONSTRAINT DF_tbCaixaTipo_Rastrear DEFAULT 0,  -- 1 = boxes tracked one by one
    cdCaixaTipoStatus int NOT NULL                    -- -> tbCaixaTipoStatus
);

CREATE TABLE dbo.tbCaixaStatus (
    cdCaixaStatus     int NOT NULL CONSTRAINT PK_tbCaixaStatus PRIMARY KEY,
    nmCaixaStatus     varchar(255) NOT NULL
);

CREATE TABLE dbo.tbCaixaMotivoRetirada (
    cdCaixaMotivoRetirada int NOT NULL CONSTRAINT PK_tbCaixaMotivoRetirada PRIMARY KEY,
    nmCaixaMotivoRetirada varchar(255) NOT NULL
);

CREATE TABLE dbo.tbCaixa (
    cdCaixa           bigint NOT NULL CONSTRAINT PK_tbCaixa PRIMARY KEY,
    cdCaixaTipo       int NOT NULL,                   -- -> tbCaixaTipo
    cdCaixaStatus     int NOT NULL,                   -- -> tbCaixaStatus
    cdCaixaMotivoRetirada int NULL                    -- -> tbCaixaMotivoRetirada (status 4 only)
);

-----------------------------------------------------------------------------
-- Customers and routes
-----------------------------------------------------------------------------

CREATE TABLE dbo.tbRotaStatus (
    cdRotaStatus      int NOT NULL CONSTRAINT PK_tbRotaStatus PRIMARY KEY,
    nmRotaStatus      varchar(255) NOT NULL
);

CREATE TABLE dbo.tbRota (
    cdRota            int NOT NULL CONSTRAINT PK_tbRota PRIMARY KEY,
    nmRota            varchar(255) NOT NULL,
    cdRotaStatus      int NOT NULL,                   -- -> tbRotaStatus
    cdCaixaTipo       int NULL,                       -- -> tbCaixaTipo used on this route
    cdMotorista       int NULL,                       -- -> tbMotorista
    cdCaminhao        int NULL                        -- -> tbCaminhao
);

CREATE TABLE dbo.tbCliente (
    cdCliente         int NOT NULL CONSTRAINT PK_tbCliente PRIMARY KEY,
    nmCliente         varchar(255) NOT NULL,
    cdRota            int NULL                        -- -> tbRota
);

-----------------------------------------------------------------------------
-- Products, barcodes and lots
-----------------------------------------------------------------------------

CREATE TABLE dbo.tbFabricante (
    cdFabricante      int NOT NULL CONSTRAINT PK_tbFabricante PRIMARY KEY,
    nmFabricante      varchar(255) NOT NULL
);

-- 1 = controlled by lot; 3 = lots may not be edited at the checking station.
CREATE TABLE dbo.tbProdutoControle (
    cdProdutoControle int NOT NULL CONSTRAINT PK_tbProdutoControle PRIMARY KEY,
    nmProdutoControle varchar(255) NOT NULL
);

CREATE TABLE dbo.tbProduto (
    cdProduto         bigint NOT NULL CONSTRAINT PK_tbProduto PRIMARY KEY,
    nmProduto         varchar(255) NOT NULL,
    Embalagem         int NOT NULL CONSTRAINT DF_tbProduto_Embalagem DEFAULT 1,  -- units per carton
    Altura            int NOT NULL CONSTRAINT DF_tbProduto_Altura DEFAULT 0,
    Largura           int NOT NULL CONSTRAINT DF_tbProduto_Largura DEFAULT 0,
    Comprimento       int NOT NULL CONSTRAINT DF_tbProduto_Comprimento DEFAULT 0,
    Volume            int NOT NULL CONSTRAINT DF_tbProduto_Volume DEFAULT 0,
    Peso              int NOT NULL CONSTRAINT DF_tbProduto_Peso DEFAULT 0,
    Liquido           int NOT NULL CONSTRAINT DF_tbProduto_Liquido DEFAULT 0,  -- 1 = liquid
    EstoqueMinimo     int NOT NULL CONSTRAINT DF_tbProduto_EstoqueMinimo DEFAULT 0,
    EstoqueMaximo     int NOT NULL CONSTRAINT DF_tbProduto_EstoqueMaximo DEFAULT 0,
    ValidadeMinimaEntrada int NOT NULL CONSTRAINT DF_tbProduto_ValidadeMinimaEntrada DEFAULT 0,  -- days of shelf life a received lot must have
    ValidadeMinimaSaida   int NOT NULL CONSTRAINT DF_tbProduto_ValidadeMinimaSaida DEFAULT 0,  -- days of shelf life a shipped lot must have
    cdFabricante      int NULL,                       -- -> tbFabricante
    cdProdutoControle int NULL,                       -- -> tbProdutoControle
    cdEndereco        int NULL,                       -- -> tbEndereco: picking address
    ControlSNGPC      int NOT NULL CONSTRAINT DF_tbProduto_ControlSNGPC DEFAULT 0  -- 1 = controlled medicine (SNGPC)
);
CREATE INDEX ixProdutoEndereco ON dbo.tbProduto (cdEndereco);

-- Principal = 1 marks the product's main barcode (the one vwProduto shows).
CREATE TABLE dbo.tbProdutoEAN (
    cdProduto         bigint NOT NULL,                -- -> tbProduto
    nmEAN             varchar(255) NOT NULL,
    qtEAN             int NOT NULL CONSTRAINT DF_tbProdutoEAN_qtEAN DEFAULT 1,  -- units the barcode stands for
    Principal         int NOT NULL CONSTRAINT DF_tbProdutoEAN_Principal DEFAULT 0,
    CONSTRAINT PK_tbProdutoEAN PRIMARY KEY (cdProduto, nmEAN)
);
CREATE INDEX ixProdutoEANCodigo ON dbo.tbProdutoEAN (nmEAN);

CREATE TABLE dbo.tbLote (
    cdLote            int NOT NULL CONSTRAINT PK_tbLote PRIMARY KEY,
    cdProduto         bigint NOT NULL,                -- -> tbProduto
    nmLote            varchar(255) NOT NULL,
    dtFabricacao      datetime NULL,
    dtVencimento      datetime NULL
);
CREATE INDEX ixLoteProduto ON dbo.tbLote (cdProduto, dtVencimento);

-----------------------------------------------------------------------------
-- Addresses
-----------------------------------------------------------------------------

CREATE TABLE dbo.tbEnderecoRua (
    cdEnderecoRua     int NOT NULL CONSTRAINT PK_tbEnderecoRua PRIMARY KEY,
    nmEnderecoRua     varchar(255) NOT NULL
);

CREATE TABLE dbo.tbEnderecoSetor (
    cdEnderecoSetor   int NOT NULL CONSTRAINT PK_tbEnderecoSetor PRIMARY KEY,
    nmEnderecoSetor   varchar(255) NOT NULL,
    cdProdutoControle int NOT NULL                    -- -> tbProdutoControle
);

-- 1 = picking address, 2 = pallet address.  Mascara: display mask of the
-- addresses of this type (see FormatarEnderecoMascara).
CREATE TABLE dbo.tbEnderecoTipo (
    cdEnderecoTipo    int NOT NULL CONSTRAINT PK_tbEnderecoTipo PRIMARY KEY,
    nmEnderecoTipo    varchar(255) NOT NULL,
    Mascara           varchar(255) NULL
);

-- nmEndereco holds the address as digits only (a letter position as two
-- digits, 01 = A ... 26 = Z).
CREATE TABLE dbo.tbEndereco (
    cdEndereco        int NOT NULL CONSTRAINT PK_tbEndereco PRIMARY KEY,
    nmEndereco        varchar(255) NOT NULL,
    cdEnderecoRua     int NULL,                       -- -> tbEnderecoRua
    cdEnderecoSetor   int NULL,                       -- -> tbEnderecoSetor
    cdEnderecoTipo    int NOT NULL,                   -- -> tbEnderecoTipo
    Status            int NOT NULL CONSTRAINT DF_tbEndereco_Status DEFAULT 1,  -- 1 = in use
    Volume            int NOT NULL CONSTRAINT DF_tbEndereco_Volume DEFAULT 0  -- capacity
);
CREATE UNIQUE INDEX ixEnderecoNome ON dbo.tbEndereco (nmEndereco);
CREATE INDEX ixEnderecoTipo ON dbo.tbEndereco (cdEnderecoTipo);

-----------------------------------------------------------------------------
-- Stock
-----------------------------------------------------------------------------

-- 1 = waiting area, 2 = cross-docking, 4 = storage addresses.
CREATE TABLE dbo.tbEstoqueTipo (
    cdEstoqueTipo     int NOT NULL CONSTRAINT PK_tbEstoqueTipo PRIMARY KEY,
    nmEstoqueTipo     varchar(255) NOT NULL
);

-- Stock at storage addresses (picking and pallet).
CREATE TABLE dbo.tbEstoqueProducao (
    cdLote            int NOT NULL,                   -- -> tbLote
    cdEndereco        int NOT NULL,                   -- -> tbEndereco
    qtLote            int NOT NULL CONSTRAINT DF_tbEstoqueProducao_qtLote DEFAULT 0,
    CONSTRAINT PK_tbEstoqueProducao PRIMARY KEY (cdLote, cdEndereco)
);
CREATE INDEX ixEstoqueProducaoEndereco ON dbo.tbEstoqueProducao (cdEndereco);

-- Stock in the waiting area (received, not yet stored).
CREATE TABLE dbo.tbEstoqueEspera (
    cdLote            int NOT NULL,                   -- -> tbLote
    qtLote            int NOT NULL CONSTRAINT DF_tbEstoqueEspera_qtLote DEFAULT 0
);
CREATE INDEX ixEstoqueEsperaLote ON dbo.tbEstoqueEspera (cdLote);

-- Segregated stock (damaged, recalled, awaiting inspection).
CREATE TABLE dbo.tbEstoqueSegregado (
    cdLote            int NOT NULL,                   -- -> tbLote
    qtLote            int NOT NULL CONSTRAINT DF_tbEstoqueSegregado_qtLote DEFAULT 0
);
CREATE INDEX ixEstoqueSegregadoLote ON dbo.tbEstoqueSegregado (cdLote);

-- Cross-docking stock, received for one outbound order.
CREATE TABLE dbo.tbEstoqueCrossDocking (
    cdLote            int NOT NULL,                   -- -> tbLote
    cdSaida           bigint NULL,                    -- -> tbSaida
    qtLote            int NOT NULL CONSTRAINT DF_tbEstoqueCrossDocking_qtLote DEFAULT 0
);
CREATE INDEX ixEstoqueCrossDockingLote ON dbo.tbEstoqueCrossDocking (cdLote);

-- Stock in the shipping area, registered in expedition.
CREATE TABLE dbo.tbEstoqueExpedicao (
    cdLote            int NOT NULL,                   -- -> tbLote
    cdVolume          bigint NULL,                    -- -> tbSaidaVolume
    qtLote            int NOT NULL CONSTRAINT DF_tbEstoqueExpedicao_qtLote DEFAULT 0
);
CREATE INDEX ixEstoqueExpedicaoLote ON dbo.tbEstoqueExpedicao (cdLote);

CREATE TABLE dbo.tbEstoqueReservaMotivo (
    cdReservaMotivo   int NOT NULL CONSTRAINT PK_tbEstoqueReservaMotivo PRIMARY KEY,  -- 1 = outbound volume
    nmReservaMotivo   varchar(255) NOT NULL
);

-- Units of a lot at an address held for a purpose.  For reason 1 the record
-- is the volume (cdRegistro = cdVolume) and cdUsuario is NULL.
CREATE TABLE dbo.tbEstoqueReserva (
    cdReserva         int IDENTITY(1,1) NOT NULL CONSTRAINT PK_tbEstoqueReserva PRIMARY KEY,
    cdUsuario         int NULL,                       -- -> tbUsuario
    cdEstoqueTipo     int NOT NULL,                   -- -> tbEstoqueTipo
    cdEndereco        int NULL,                       -- -> tbEndereco
    cdLote            int NOT NULL,                   -- -> tbLote
    cdReservaMotivo   int NOT NULL,                   -- -> tbEstoqueReservaMotivo
    cdRegistro        bigint NULL,
    qtReservada       int NOT NULL CONSTRAINT DF_tbEstoqueReserva_qtReservada DEFAULT 0
);
CREATE INDEX ixEstoqueReservaRegistro ON dbo.tbEstoqueReserva (cdReservaMotivo, cdRegistro);
CREATE INDEX ixEstoqueReservaLote ON dbo.tbEstoqueReserva (cdLote, cdEndereco);

CREATE TABLE dbo.tbMovimentacao (
    cdMovimentacao    int NOT NULL CONSTRAINT PK_tbMovimentacao PRIMARY KEY,
    DataHora          datetime NOT NULL,
    cdUsuario         int NOT NULL,                   -- -> tbUsuario
    cdLote            int NOT NULL,                   -- -> tbLote
    cdEstoqueTipoOrigem  int NOT NULL,                -- -> tbEstoqueTipo
    cdEnderecoOrigem     int NULL,                    -- -> tbEndereco
    cdEstoqueTipoDestino int NOT NULL,                -- -> tbEstoqueTipo
    cdEnderecoDestino    int NULL,                    -- -> tbEndereco
    qtMovimentada     int NOT NULL CONSTRAINT DF_tbMovimentacao_qtMovimentada DEFAULT 0
);
CREATE INDEX ixMovimentacaoLote ON dbo.tbMovimentacao (cdLote, DataHora);

-----------------------------------------------------------------------------
-- Outbound orders
-----------------------------------------------------------------------------

-- 1 = regular order, 2 = cross-docking order.
CREATE TABLE dbo.tbSaidaTipo (
    cdSaidaTipo       int NOT NULL CONSTRAINT PK_tbSaidaTipo PRIMARY KEY,
    nmSaidaTipo       varchar(255) NOT NULL
);

CREATE TABLE dbo.tbSaidaStatus (
    cdSaidaStatus     int NOT NULL CONSTRAINT PK_tbSaidaStatus PRIMARY KEY,
    nmSaidaStatus     varchar(255) NOT NULL
);

-- cdSaidaStatus is derived from the statuses of the order's volumes and may
-- be left NULL by the derivation (an order type it does not know).
CREATE TABLE dbo.tbSaida (
    cdSaida           bigint NOT NULL CONSTRAINT PK_tbSaida PRIMARY KEY,
    dtSaida           datetime NULL,
    nrDocumento       varchar(255) NULL,
    cdSaidaTipo       int NOT NULL,                   -- -> tbSaidaTipo
    cdSaidaStatus     int NULL,                       -- -> tbSaidaStatus
    cdCliente         int NOT NULL,                   -- -> tbCliente
    cdCarga           int NULL                        -- -> tbCarga
);
CREATE INDEX ixSaidaCliente ON dbo.tbSaida (cdCliente);
CREATE INDEX ixSaidaCarga ON dbo.tbSaida (cdCarga);

-- Order lines.
CREATE TABLE dbo.tbSaidaProduto (
    cdSaida           bigint NOT NULL,                -- -> tbSaida
    cdProduto         bigint NOT NULL,                -- -> tbProduto
    qtSolicitada      int NOT NULL CONSTRAINT DF_tbSaidaProduto_qtSolicitada DEFAULT 0,
    qtEmbalagem       int NOT NULL CONSTRAINT DF_tbSaidaProduto_qtEmbalagem DEFAULT 1,  -- units per package in this order
    CONSTRAINT PK_tbSaidaProduto PRIMARY KEY (cdSaida, cdProduto)
);

-----------------------------------------------------------------------------
-- Volumes
-----------------------------------------------------------------------------

CREATE TABLE dbo.tbSaidaVolumeStatus (
    cdVolumeStatus    int NOT NULL CONSTRAINT PK_tbSaidaVolumeStatus PRIMARY KEY,
    nmVolumeStatus    varchar(255) NOT NULL
);

-- A volume is opened by cdVolume or by cdSaida + '.' + nrVolume.
CREATE TABLE dbo.tbSaidaVolume (
    cdVolume          bigint NOT NULL CONSTRAINT PK_tbSaidaVolume PRIMARY KEY,
    cdSaida           bigint NOT NULL,                -- -> tbSaida
    nrVolume          int NOT NULL,
    cdCaixaTipo       int NULL,                       -- -> tbCaixaTipo (0 = closed case)
    cdVolumeStatus    int NOT NULL,                   -- -> tbSaidaVolumeStatus
    cdCaixa           bigint NULL                     -- -> tbCaixa; NULL = no box linked
);
CREATE UNIQUE INDEX ixSaidaVolumeNumero ON dbo.tbSaidaVolume (cdSaida, nrVolume);
CREATE INDEX ixSaidaVolumeCaixa ON dbo.tbSaidaVolume (cdCaixa);
CREATE INDEX ixSaidaVolumeStatus ON dbo.tbSaidaVolume (cdVolumeStatus);

-- What the volume must hold, one row per product.
CREATE TABLE dbo.tbSaidaVolumeProduto (
    cdVolume          bigint NOT NULL,                -- -> tbSaidaVolume
    cdProduto         bigint NOT NULL,                -- -> tbProduto
    qtSolicitada      int NOT NULL CONSTRAINT DF_tbSaidaVolumeProduto_qtSolicitada DEFAULT 0,
    qtAtendida        int NOT NULL CONSTRAINT DF_tbSaidaVolumeProduto_qtAtendida DEFAULT 0,
    qtEmbalagem       int NOT NULL CONSTRAINT DF_tbSaidaVolumeProduto_qtEmbalagem DEFAULT 1,
    CONSTRAINT PK_tbSaidaVolumeProduto PRIMARY KEY (cdVolume, cdProduto)
);

-- The volume's content by lot, stock type and address.  The same lot may
-- stand on two rows (two addresses or stock types), so there is no key.
CREATE TABLE dbo.tbSaidaVolumeLote (
    cdVolume          bigint NOT NULL,                -- -> tbSaidaVolume
    cdLote            int NOT NULL,                   -- -> tbLote
    cdEstoqueTipo     int NOT NULL,                   -- -> tbEstoqueTipo
    cdEndereco        int NULL,                       -- -> tbEndereco
    qtSolicitada      int NOT NULL CONSTRAINT DF_tbSaidaVolumeLote_qtSolicitada DEFAULT 0,
    qtAtendida        int NOT NULL CONSTRAINT DF_tbSaidaVolumeLote_qtAtendida DEFAULT 0
);
-- Recommended for the productivity report: a volume's units read from the index.
CREATE INDEX ixSaidaVolumeLoteVolume ON dbo.tbSaidaVolumeLote (cdVolume, cdLote) INCLUDE (qtAtendida);
CREATE INDEX ixSaidaVolumeLoteLote ON dbo.tbSaidaVolumeLote (cdLote, cdEndereco);

-- Working rows of a check in progress (statuses 5 and 101), one per lot row.
CREATE TABLE dbo.tbSaidaVolumeConferencia (
    cdVolume          bigint NOT NULL,                -- -> tbSaidaVolume
    cdLote            int NOT NULL,                   -- -> tbLote
    cdEstoqueTipo     int NOT NULL,                   -- -> tbEstoqueTipo
    cdEndereco        int NULL,                       -- -> tbEndereco
    qtSolicitada      int NOT NULL CONSTRAINT DF_tbSaidaVolumeConferencia_qtSolicitada DEFAULT 0,
    qtConferida       int NOT NULL CONSTRAINT DF_tbSaidaVolumeConferencia_qtConferida DEFAULT 0
);
CREATE INDEX ixSaidaVolumeConferenciaVolume ON dbo.tbSaidaVolumeConferencia (cdVolume, cdLote);

-- When each status was reached, by whom: one row per (volume, status, user).
CREATE TABLE dbo.tbSaidaVolumeHistorico (
    cdVolume          bigint NOT NULL,                -- -> tbSaidaVolume
    cdVolumeStatus    int NOT NULL,                   -- -> tbSaidaVolumeStatus
    cdUsuario         int NOT NULL,                   -- -> tbUsuario
    DataHora          datetime NOT NULL,
    CONSTRAINT PK_tbSaidaVolumeHistorico PRIMARY KEY (cdVolume, cdVolumeStatus, cdUsuario)
);
-- Recommended for the productivity report: a user's starts and ends in a
-- period (cdVolume comes with the clustered key).
CREATE INDEX ixSaidaVolumeHistoricoUsuario ON dbo.tbSaidaVolumeHistorico (cdUsuario, cdVolumeStatus, DataHora);

-- Seals closing the volume's box.
CREATE TABLE dbo.tbSaidaVolumeLacre (
    cdVolume          bigint NOT NULL,                -- -> tbSaidaVolume
    nrLacre           varchar(255) NOT NULL,
    CONSTRAINT PK_tbSaidaVolumeLacre PRIMARY KEY (cdVolume, nrLacre)
);
CREATE INDEX ixSaidaVolumeLacreNumero ON dbo.tbSaidaVolumeLacre (nrLacre);

-----------------------------------------------------------------------------
-- Error registers
-----------------------------------------------------------------------------

-- 1 = pending at finish, 2 = more than requested, 3 = not in the volume.
CREATE TABLE dbo.tbErroTipo (
    cdErroTipo        int NOT NULL CONSTRAINT PK_tbErroTipo PRIMARY KEY,
    nmErroTipo        varchar(255) NOT NULL
);

-- Errors of a first check found by a re-check; charged to the checker.
CREATE TABLE dbo.tbSaidaVolumeErroConferencia (
    cdErroConferencia int NOT NULL CONSTRAINT PK_tbSaidaVolumeErroConferencia PRIMARY KEY,  -- MAX + 1
    dtErroConferencia datetime NULL,
    cdVolume          bigint NOT NULL,                -- -> tbSaidaVolume
    cdProduto         bigint NOT NULL,                -- -> tbProduto
    cdErroTipo        int NOT NULL,                   -- -> tbErroTipo
    cdUsuario         int NULL                        -- -> tbUsuario
);
CREATE UNIQUE INDEX ixSaidaVolumeErroConferencia ON dbo.tbSaidaVolumeErroConferencia (cdVolume, cdProduto);

-- Picking errors found by the first check; charged to the picking address.
CREATE TABLE dbo.tbSaidaVolumeErroSeparacao (
    cdErroSeparacao   int NOT NULL CONSTRAINT PK_tbSaidaVolumeErroSeparacao PRIMARY KEY,  -- MAX + 1
    dtErroSeparacao   datetime NULL,
    cdVolume          bigint NOT NULL,                -- -> tbSaidaVolume
    cdProduto         bigint NOT NULL,                -- -> tbProduto
    cdErroTipo        int NOT NULL,                   -- -> tbErroTipo
    cdEndereco        int NULL                        -- -> tbEndereco
);
CREATE UNIQUE INDEX ixSaidaVolumeErroSeparacao ON dbo.tbSaidaVolumeErroSeparacao (cdVolume, cdProduto);
GO

-----------------------------------------------------------------------------
-- Product view
-----------------------------------------------------------------------------

-- One row per product.  nmEndereco is the picking address; nmEAN the main
-- barcode: the one marked Principal, else a unit barcode, else any (the
-- lowest code among equals).  Taken by a join, not a subquery in the select
-- list, so that statements may group by it.  The minimum-shelf-life dates
-- are today plus the product's days.
CREATE VIEW dbo.vwProduto AS
SELECT pro.cdProduto,
       pro.nmProduto,
       pro.Embalagem,
       pro.Altura,
       pro.Largura,
       pro.Comprimento,
       pro.Volume,
       pro.Peso,
       pro.Liquido,
       pro.EstoqueMinimo,
       pro.EstoqueMaximo,
       pro.ValidadeMinimaEntrada,
       DATEADD(day, pro.ValidadeMinimaEntrada, DATEADD(d, 0, DATEDIFF(d, 0, GETDATE()))) AS dtValidadeMinimaEntrada,
       pro.ValidadeMinimaSaida,
       DATEADD(day, pro.ValidadeMinimaSaida, DATEADD(d, 0, DATEDIFF(d, 0, GETDATE()))) AS dtValidadeMinimaSaida,
       pro.cdFabricante,
       fab.nmFabricante,
       pro.cdProdutoControle,
       ctl.nmProdutoControle,
       pro.cdEndereco,
       ende.nmEndereco,
       eanp.nmEAN,
       pro.ControlSNGPC
  FROM dbo.tbProduto pro
  LEFT JOIN dbo.tbFabricante fab ON fab.cdFabricante = pro.cdFabricante
  LEFT JOIN dbo.tbProdutoControle ctl ON ctl.cdProdutoControle = pro.cdProdutoControle
  LEFT JOIN dbo.tbEndereco ende ON ende.cdEndereco = pro.cdEndereco
  LEFT JOIN (SELECT ean.cdProduto, MIN(ean.nmEAN) AS nmEAN
               FROM dbo.tbProdutoEAN ean
               JOIN (SELECT cdProduto,
                            MIN(CASE WHEN Principal = 1 THEN 0 WHEN qtEAN = 1 THEN 1 ELSE 2 END) AS Ordem
                       FROM dbo.tbProdutoEAN
                      GROUP BY cdProduto) pri
                 ON pri.cdProduto = ean.cdProduto
                AND pri.Ordem = CASE WHEN ean.Principal = 1 THEN 0 WHEN ean.qtEAN = 1 THEN 1 ELSE 2 END
              GROUP BY ean.cdProduto) eanp ON eanp.cdProduto = pro.cdProduto;
GO
