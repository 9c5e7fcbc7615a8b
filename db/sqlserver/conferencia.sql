-- Creates the checking station's schema on a SQL Server test database, then
-- loads the code rows and the demo data.  The same tables, columns, keys and
-- indexes as the embedded database (db/schema_sqlite.sql).
--
-- Run it on a new, empty database with a case-insensitive collation:
--   sqlcmd -S server -d database -i db/sqlserver/conferencia.sql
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

-- ==========================================================================
-- Code rows (the content of db/codigos.sql)
-- ==========================================================================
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
GO

-- ==========================================================================
-- Demo data (the content of db/demo.sql, dates written for SQL Server)
-- ==========================================================================
-- Demo data: a small pharmacy and consumer-goods
-- distribution centre.  Loaded after the schema and the code rows above.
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
INSERT INTO tbCarga (cdCarga, dtCarga, cdCaminhao, cdMotorista, cdCargaStatus) VALUES (1, DATEADD(minute, 900, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))), 1, 1, 4);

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
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8101, DATEADD(minute, -150, GETDATE()), 'PED-0045871', 1, 3, 101, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8102, DATEADD(minute, -140, GETDATE()), 'PED-0045872', 1, 2, 102, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8103, DATEADD(minute, -130, GETDATE()), 'PED-0045880', 1, 3, 104, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8104, DATEADD(minute, -240, GETDATE()), 'PED-0045866', 1, 3, 103, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8105, DATEADD(minute, -100, GETDATE()), 'CD-0002231', 2, 3, 105, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8106, DATEADD(minute, 555, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))), 'PED-0045790', 1, 5, 101, 1);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8107, DATEADD(minute, -60, GETDATE()), 'PED-0045891', 1, 1, 102, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) VALUES (8108, DATEADD(minute, 600, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))), 'PED-0045801', 1, 6, 103, NULL);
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
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700303, 5, 13, DATEADD(minute, -20, GETDATE()));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700401, 5, 12, DATEADD(minute, -95, GETDATE()));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700401, 6, 12, DATEADD(minute, -90, GETDATE()));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700402, 5, 12, DATEADD(minute, -80, GETDATE()));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700402, 6, 12, DATEADD(minute, -76, GETDATE()));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 5, 13, DATEADD(minute, 612, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 6, 13, DATEADD(minute, 619, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 7, 1, DATEADD(minute, 845, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 8, 1, DATEADD(minute, 1000, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700601, 9, 1, DATEADD(minute, 1050, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))));
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (700801, 11, 1, DATEADD(minute, 660, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))));
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (13, 30, 700303, DATEADD(minute, -20, GETDATE()), 'Em Conferência', 'CONF-02', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (12, 30, 700401, DATEADD(minute, -95, GETDATE()), 'Em Conferência', 'CONF-01', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (12, 30, 700401, DATEADD(minute, -90, GETDATE()), 'Conferido', 'CONF-01', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (12, 30, 700402, DATEADD(minute, -80, GETDATE()), 'Em Conferência', 'CONF-01', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (12, 30, 700402, DATEADD(minute, -76, GETDATE()), 'Conferido', 'CONF-01', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (13, 30, 700601, DATEADD(minute, 612, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))), 'Em Conferência', 'CONF-02', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (13, 30, 700601, DATEADD(minute, 619, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))), 'Conferido', 'CONF-02', 'Conferencia', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (1, 30, 700601, DATEADD(minute, 845, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))), 'Registrado na Expedição', 'EXPED-01', 'Expedicao', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (1, 30, 700601, DATEADD(minute, 1000, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))), 'Carregado', 'EXPED-01', 'Carregamento', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (1, 30, 700601, DATEADD(minute, 1050, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))), 'Em Trânsito', 'EXPED-01', 'Carregamento', '1.0.0.0');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (1, 30, 700801, DATEADD(minute, 660, DATEADD(d, -1, DATEDIFF(d, 0, GETDATE()))), 'Cancelado', 'ADM-01', 'Administracao', '1.0.0.0');

-- PARACETAMOL left pending in 700402, charged to its picking address.
INSERT INTO tbSaidaVolumeErroSeparacao (cdErroSeparacao, dtErroSeparacao, cdVolume, cdProduto, cdErroTipo, cdEndereco) VALUES (1, DATEADD(d, 0, DATEDIFF(d, 0, GETDATE())), 700402, 1002, 1, 2);
GO

SET NOEXEC OFF;
GO
