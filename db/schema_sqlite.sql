-- Schema of the embedded (SQLite) warehouse database used by the checking
-- station: the demo database, every test database and single-site
-- installations.  The same tables, columns, keys and indexes exist on SQL
-- Server (db/sqlserver/schema.sql); statements must run unchanged on both.
--
-- Conventions
--   * 64-bit codes and every integer: INTEGER.
--   * Texts: TEXT COLLATE NOCASE, because the production server compares
--     case-insensitively (tbUsuario.Senha is the exception: it is compared
--     exactly).
--   * Date-times: TEXT 'yyyy-mm-dd hh:mm:ss.zzz' (pure dates may be stored as
--     'yyyy-mm-dd').  Text in that form sorts and compares chronologically.
--   * Decimals: NUMERIC.
--   * Only tbEstoqueReserva.cdReserva and tbHistorico.cdHistorico are assigned
--     by the database.  Every other key is supplied by whoever inserts (new
--     volume codes and error register codes are taken as MAX + 1).
--   * No foreign keys and no triggers: the station must behave identically on
--     SQL Server, and the code tables are data of the installation.  The
--     references are given as comments (-> table).
--   * The journal mode (WAL) and the busy timeout are settings of the
--     connection, not of this script.

-----------------------------------------------------------------------------
-- Users, profiles, modules and functions
-----------------------------------------------------------------------------

CREATE TABLE tbUsuarioStatus (
    cdUsuarioStatus   INTEGER NOT NULL PRIMARY KEY,   -- 2 = inactive, any other = active
    nmUsuarioStatus   TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbUsuarioPerfil (
    cdPerfil          INTEGER NOT NULL PRIMARY KEY,
    nmPerfil          TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbUsuario (
    cdUsuario         INTEGER NOT NULL PRIMARY KEY,
    cdPerfil          INTEGER NOT NULL,               -- -> tbUsuarioPerfil
    nmUsuario         TEXT COLLATE NOCASE NOT NULL,
    Senha             TEXT,                           -- scrambled password, compared exactly
    cdUsuarioStatus   INTEGER NOT NULL                -- -> tbUsuarioStatus
);

CREATE TABLE TbModulo (
    cdModulo          INTEGER NOT NULL PRIMARY KEY,   -- 7 = checking station
    nmModulo          TEXT COLLATE NOCASE NOT NULL,
    Versao            TEXT COLLATE NOCASE             -- version that last ran
);

CREATE TABLE tbUsuarioPerfilModulo (
    cdPerfil          INTEGER NOT NULL,               -- -> tbUsuarioPerfil
    cdModulo          INTEGER NOT NULL,               -- -> TbModulo
    PRIMARY KEY (cdPerfil, cdModulo)
);

CREATE TABLE tbUsuarioModulo (
    cdUsuario         INTEGER NOT NULL,               -- -> tbUsuario
    cdModulo          INTEGER NOT NULL,               -- -> TbModulo
    PRIMARY KEY (cdUsuario, cdModulo)
);

CREATE TABLE tbFuncao (
    cdFuncao          INTEGER NOT NULL PRIMARY KEY,
    nmFuncao          TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbUsuarioPerfilFuncao (
    cdPerfil          INTEGER NOT NULL,               -- -> tbUsuarioPerfil
    cdFuncao          INTEGER NOT NULL,               -- -> tbFuncao
    PRIMARY KEY (cdPerfil, cdFuncao)
);

CREATE TABLE tbUsuarioFuncao (
    cdUsuario         INTEGER NOT NULL,               -- -> tbUsuario
    cdFuncao          INTEGER NOT NULL,               -- -> tbFuncao
    PRIMARY KEY (cdUsuario, cdFuncao)
);

-----------------------------------------------------------------------------
-- Audit history and system parameters
-----------------------------------------------------------------------------

CREATE TABLE tbHistorico (
    cdHistorico       INTEGER PRIMARY KEY AUTOINCREMENT,
    cdUsuario         INTEGER NOT NULL,               -- -> tbUsuario
    cdFuncao          INTEGER NOT NULL,               -- -> tbFuncao (30 = volume status change)
    cdRegistro        INTEGER,                        -- code of the record acted upon
    DataHora          TEXT NOT NULL,
    Observacao        TEXT COLLATE NOCASE,
    Estacao           TEXT COLLATE NOCASE,
    Modulo            TEXT COLLATE NOCASE,
    Versao            TEXT COLLATE NOCASE
);
CREATE INDEX ixHistoricoRegistro ON tbHistorico (cdRegistro, cdFuncao);

CREATE TABLE tbParametro (
    cdParametro       INTEGER NOT NULL PRIMARY KEY,
    nmParametro       TEXT COLLATE NOCASE NOT NULL,
    vlParametro       TEXT COLLATE NOCASE,            -- always handled as text
    dsParametro       TEXT COLLATE NOCASE             -- what the parameter does
);
CREATE UNIQUE INDEX ixParametroNome ON tbParametro (nmParametro);

-----------------------------------------------------------------------------
-- Carriers, drivers, trucks, loads
-----------------------------------------------------------------------------

CREATE TABLE tbTransportadoraStatus (
    cdTransportadoraStatus INTEGER NOT NULL PRIMARY KEY,
    nmTransportadoraStatus TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbTransportadora (
    cdTransportadora  INTEGER NOT NULL PRIMARY KEY,
    nmTransportadora  TEXT COLLATE NOCASE NOT NULL,
    nrCNPJ            TEXT COLLATE NOCASE,
    cdTransportadoraStatus INTEGER NOT NULL           -- -> tbTransportadoraStatus
);

CREATE TABLE tbMotoristaStatus (
    cdMotoristaStatus INTEGER NOT NULL PRIMARY KEY,
    nmMotoristaStatus TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbMotorista (
    cdMotorista       INTEGER NOT NULL PRIMARY KEY,
    nmMotorista       TEXT COLLATE NOCASE NOT NULL,
    nrCNH             TEXT COLLATE NOCASE,
    cdTransportadora  INTEGER,                        -- -> tbTransportadora
    cdMotoristaStatus INTEGER NOT NULL                -- -> tbMotoristaStatus
);

CREATE TABLE tbCaminhaoStatus (
    cdCaminhaoStatus  INTEGER NOT NULL PRIMARY KEY,
    nmCaminhaoStatus  TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbCaminhao (
    cdCaminhao        INTEGER NOT NULL PRIMARY KEY,
    nrPlaca           TEXT COLLATE NOCASE NOT NULL,
    nmCaminhao        TEXT COLLATE NOCASE,            -- model / description
    cdTransportadora  INTEGER,                        -- -> tbTransportadora
    cdCaminhaoStatus  INTEGER NOT NULL                -- -> tbCaminhaoStatus
);

CREATE TABLE tbCargaStatus (
    cdCargaStatus     INTEGER NOT NULL PRIMARY KEY,
    nmCargaStatus     TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbCarga (
    cdCarga           INTEGER NOT NULL PRIMARY KEY,
    dtCarga           TEXT,
    cdCaminhao        INTEGER,                        -- -> tbCaminhao
    cdMotorista       INTEGER,                        -- -> tbMotorista
    cdCargaStatus     INTEGER NOT NULL                -- -> tbCargaStatus
);

-----------------------------------------------------------------------------
-- Boxes and box types
-----------------------------------------------------------------------------

CREATE TABLE tbCaixaTipoStatus (
    cdCaixaTipoStatus INTEGER NOT NULL PRIMARY KEY,
    nmCaixaTipoStatus TEXT COLLATE NOCASE NOT NULL
);

-- Type 0 is the closed case: the product's own sealed carton.
CREATE TABLE tbCaixaTipo (
    cdCaixaTipo       INTEGER NOT NULL PRIMARY KEY,
    nmCaixaTipo       TEXT COLLATE NOCASE NOT NULL,
    Altura            INTEGER NOT NULL DEFAULT 0,
    Largura           INTEGER NOT NULL DEFAULT 0,
    Comprimento       INTEGER NOT NULL DEFAULT 0,
    Volume            INTEGER NOT NULL DEFAULT 0,
    Aproveitamento    INTEGER NOT NULL DEFAULT 0,
    Peso              INTEGER NOT NULL DEFAULT 0,
    Capacidade        INTEGER NOT NULL DEFAULT 0,
    qtLacre           INTEGER NOT NULL DEFAULT 0,     -- seals a box of this type takes
    vlUnitario        NUMERIC NOT NULL DEFAULT 0,     -- 2 decimal places
    Rastrear          INTEGER NOT NULL DEFAULT 0,     -- 1 = boxes tracked one by one
    cdCaixaTipoStatus INTEGER NOT NULL                -- -> tbCaixaTipoStatus
);

CREATE TABLE tbCaixaStatus (
    cdCaixaStatus     INTEGER NOT NULL PRIMARY KEY,
    nmCaixaStatus     TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbCaixaMotivoRetirada (
    cdCaixaMotivoRetirada INTEGER NOT NULL PRIMARY KEY,
    nmCaixaMotivoRetirada TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbCaixa (
    cdCaixa           INTEGER NOT NULL PRIMARY KEY,
    cdCaixaTipo       INTEGER NOT NULL,               -- -> tbCaixaTipo
    cdCaixaStatus     INTEGER NOT NULL,               -- -> tbCaixaStatus
    cdCaixaMotivoRetirada INTEGER                     -- -> tbCaixaMotivoRetirada (status 4 only)
);

-----------------------------------------------------------------------------
-- Customers and routes
-----------------------------------------------------------------------------

CREATE TABLE tbRotaStatus (
    cdRotaStatus      INTEGER NOT NULL PRIMARY KEY,
    nmRotaStatus      TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbRota (
    cdRota            INTEGER NOT NULL PRIMARY KEY,
    nmRota            TEXT COLLATE NOCASE NOT NULL,
    cdRotaStatus      INTEGER NOT NULL,               -- -> tbRotaStatus
    cdCaixaTipo       INTEGER,                        -- -> tbCaixaTipo used on this route
    cdMotorista       INTEGER,                        -- -> tbMotorista
    cdCaminhao        INTEGER                         -- -> tbCaminhao
);

CREATE TABLE tbCliente (
    cdCliente         INTEGER NOT NULL PRIMARY KEY,
    nmCliente         TEXT COLLATE NOCASE NOT NULL,
    cdRota            INTEGER                         -- -> tbRota
);

-----------------------------------------------------------------------------
-- Products, barcodes and lots
-----------------------------------------------------------------------------

CREATE TABLE tbFabricante (
    cdFabricante      INTEGER NOT NULL PRIMARY KEY,
    nmFabricante      TEXT COLLATE NOCASE NOT NULL
);

-- 1 = controlled by lot; 3 = lots may not be edited at the checking station.
CREATE TABLE tbProdutoControle (
    cdProdutoControle INTEGER NOT NULL PRIMARY KEY,
    nmProdutoControle TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbProduto (
    cdProduto         INTEGER NOT NULL PRIMARY KEY,
    nmProduto         TEXT COLLATE NOCASE NOT NULL,
    Embalagem         INTEGER NOT NULL DEFAULT 1,     -- units per carton
    Altura            INTEGER NOT NULL DEFAULT 0,
    Largura           INTEGER NOT NULL DEFAULT 0,
    Comprimento       INTEGER NOT NULL DEFAULT 0,
    Volume            INTEGER NOT NULL DEFAULT 0,
    Peso              INTEGER NOT NULL DEFAULT 0,
    Liquido           INTEGER NOT NULL DEFAULT 0,     -- 1 = liquid
    EstoqueMinimo     INTEGER NOT NULL DEFAULT 0,
    EstoqueMaximo     INTEGER NOT NULL DEFAULT 0,
    ValidadeMinimaEntrada INTEGER NOT NULL DEFAULT 0, -- days of shelf life a received lot must have
    ValidadeMinimaSaida   INTEGER NOT NULL DEFAULT 0, -- days of shelf life a shipped lot must have
    cdFabricante      INTEGER,                        -- -> tbFabricante
    cdProdutoControle INTEGER,                        -- -> tbProdutoControle
    cdEndereco        INTEGER,                        -- -> tbEndereco: picking address
    ControlSNGPC      INTEGER NOT NULL DEFAULT 0      -- 1 = controlled medicine (SNGPC)
);
CREATE INDEX ixProdutoEndereco ON tbProduto (cdEndereco);

-- Principal = 1 marks the product's main barcode (the one vwProduto shows).
CREATE TABLE tbProdutoEAN (
    cdProduto         INTEGER NOT NULL,               -- -> tbProduto
    nmEAN             TEXT COLLATE NOCASE NOT NULL,
    qtEAN             INTEGER NOT NULL DEFAULT 1,     -- units the barcode stands for
    Principal         INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdProduto, nmEAN)
);
CREATE INDEX ixProdutoEANCodigo ON tbProdutoEAN (nmEAN);

CREATE TABLE tbLote (
    cdLote            INTEGER NOT NULL PRIMARY KEY,
    cdProduto         INTEGER NOT NULL,               -- -> tbProduto
    nmLote            TEXT COLLATE NOCASE NOT NULL,
    dtFabricacao      TEXT,
    dtVencimento      TEXT
);
CREATE INDEX ixLoteProduto ON tbLote (cdProduto, dtVencimento);

-----------------------------------------------------------------------------
-- Addresses
-----------------------------------------------------------------------------

CREATE TABLE tbEnderecoRua (
    cdEnderecoRua     INTEGER NOT NULL PRIMARY KEY,
    nmEnderecoRua     TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbEnderecoSetor (
    cdEnderecoSetor   INTEGER NOT NULL PRIMARY KEY,
    nmEnderecoSetor   TEXT COLLATE NOCASE NOT NULL,
    cdProdutoControle INTEGER NOT NULL                -- -> tbProdutoControle
);

-- 1 = picking address, 2 = pallet address.  Mascara: display mask of the
-- addresses of this type (see FormatarEnderecoMascara).
CREATE TABLE tbEnderecoTipo (
    cdEnderecoTipo    INTEGER NOT NULL PRIMARY KEY,
    nmEnderecoTipo    TEXT COLLATE NOCASE NOT NULL,
    Mascara           TEXT COLLATE NOCASE
);

-- nmEndereco holds the address as digits only (a letter position as two
-- digits, 01 = A ... 26 = Z).
CREATE TABLE tbEndereco (
    cdEndereco        INTEGER NOT NULL PRIMARY KEY,
    nmEndereco        TEXT COLLATE NOCASE NOT NULL,
    cdEnderecoRua     INTEGER,                        -- -> tbEnderecoRua
    cdEnderecoSetor   INTEGER,                        -- -> tbEnderecoSetor
    cdEnderecoTipo    INTEGER NOT NULL,               -- -> tbEnderecoTipo
    Status            INTEGER NOT NULL DEFAULT 1,     -- 1 = in use
    Volume            INTEGER NOT NULL DEFAULT 0      -- capacity
);
CREATE UNIQUE INDEX ixEnderecoNome ON tbEndereco (nmEndereco);
CREATE INDEX ixEnderecoTipo ON tbEndereco (cdEnderecoTipo);

-----------------------------------------------------------------------------
-- Stock
-----------------------------------------------------------------------------

-- 1 = waiting area, 2 = cross-docking, 4 = storage addresses.
CREATE TABLE tbEstoqueTipo (
    cdEstoqueTipo     INTEGER NOT NULL PRIMARY KEY,
    nmEstoqueTipo     TEXT COLLATE NOCASE NOT NULL
);

-- Stock at storage addresses (picking and pallet).
CREATE TABLE tbEstoqueProducao (
    cdLote            INTEGER NOT NULL,               -- -> tbLote
    cdEndereco        INTEGER NOT NULL,               -- -> tbEndereco
    qtLote            INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdLote, cdEndereco)
);
CREATE INDEX ixEstoqueProducaoEndereco ON tbEstoqueProducao (cdEndereco);

-- Stock in the waiting area (received, not yet stored).
CREATE TABLE tbEstoqueEspera (
    cdLote            INTEGER NOT NULL,               -- -> tbLote
    qtLote            INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixEstoqueEsperaLote ON tbEstoqueEspera (cdLote);

-- Segregated stock (damaged, recalled, awaiting inspection).
CREATE TABLE tbEstoqueSegregado (
    cdLote            INTEGER NOT NULL,               -- -> tbLote
    qtLote            INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixEstoqueSegregadoLote ON tbEstoqueSegregado (cdLote);

-- Cross-docking stock, received for one outbound order.
CREATE TABLE tbEstoqueCrossDocking (
    cdLote            INTEGER NOT NULL,               -- -> tbLote
    cdSaida           INTEGER,                        -- -> tbSaida
    qtLote            INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixEstoqueCrossDockingLote ON tbEstoqueCrossDocking (cdLote);

-- Stock in the shipping area, registered in expedition.
CREATE TABLE tbEstoqueExpedicao (
    cdLote            INTEGER NOT NULL,               -- -> tbLote
    cdVolume          INTEGER,                        -- -> tbSaidaVolume
    qtLote            INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixEstoqueExpedicaoLote ON tbEstoqueExpedicao (cdLote);

CREATE TABLE tbEstoqueReservaMotivo (
    cdReservaMotivo   INTEGER NOT NULL PRIMARY KEY,   -- 1 = outbound volume
    nmReservaMotivo   TEXT COLLATE NOCASE NOT NULL
);

-- Units of a lot at an address held for a purpose.  For reason 1 the record
-- is the volume (cdRegistro = cdVolume) and cdUsuario is NULL.
CREATE TABLE tbEstoqueReserva (
    cdReserva         INTEGER PRIMARY KEY AUTOINCREMENT,
    cdUsuario         INTEGER,                        -- -> tbUsuario
    cdEstoqueTipo     INTEGER NOT NULL,               -- -> tbEstoqueTipo
    cdEndereco        INTEGER,                        -- -> tbEndereco
    cdLote            INTEGER NOT NULL,               -- -> tbLote
    cdReservaMotivo   INTEGER NOT NULL,               -- -> tbEstoqueReservaMotivo
    cdRegistro        INTEGER,
    qtReservada       INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixEstoqueReservaRegistro ON tbEstoqueReserva (cdReservaMotivo, cdRegistro);
CREATE INDEX ixEstoqueReservaLote ON tbEstoqueReserva (cdLote, cdEndereco);

CREATE TABLE tbMovimentacao (
    cdMovimentacao    INTEGER NOT NULL PRIMARY KEY,
    DataHora          TEXT NOT NULL,
    cdUsuario         INTEGER NOT NULL,               -- -> tbUsuario
    cdLote            INTEGER NOT NULL,               -- -> tbLote
    cdEstoqueTipoOrigem  INTEGER NOT NULL,            -- -> tbEstoqueTipo
    cdEnderecoOrigem     INTEGER,                     -- -> tbEndereco
    cdEstoqueTipoDestino INTEGER NOT NULL,            -- -> tbEstoqueTipo
    cdEnderecoDestino    INTEGER,                     -- -> tbEndereco
    qtMovimentada     INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixMovimentacaoLote ON tbMovimentacao (cdLote, DataHora);

-----------------------------------------------------------------------------
-- Outbound orders
-----------------------------------------------------------------------------

-- 1 = regular order, 2 = cross-docking order.
CREATE TABLE tbSaidaTipo (
    cdSaidaTipo       INTEGER NOT NULL PRIMARY KEY,
    nmSaidaTipo       TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE tbSaidaStatus (
    cdSaidaStatus     INTEGER NOT NULL PRIMARY KEY,
    nmSaidaStatus     TEXT COLLATE NOCASE NOT NULL
);

-- cdSaidaStatus is derived from the statuses of the order's volumes; other
-- programs may leave it NULL, and a derivation without a rule for the order
-- keeps whatever it holds.
CREATE TABLE tbSaida (
    cdSaida           INTEGER NOT NULL PRIMARY KEY,
    dtSaida           TEXT,
    nrDocumento       TEXT COLLATE NOCASE,
    cdSaidaTipo       INTEGER NOT NULL,               -- -> tbSaidaTipo
    cdSaidaStatus     INTEGER,                        -- -> tbSaidaStatus
    cdCliente         INTEGER NOT NULL,               -- -> tbCliente
    cdCarga           INTEGER                         -- -> tbCarga
);
CREATE INDEX ixSaidaCliente ON tbSaida (cdCliente);
CREATE INDEX ixSaidaCarga ON tbSaida (cdCarga);

-- Order lines.
CREATE TABLE tbSaidaProduto (
    cdSaida           INTEGER NOT NULL,               -- -> tbSaida
    cdProduto         INTEGER NOT NULL,               -- -> tbProduto
    qtSolicitada      INTEGER NOT NULL DEFAULT 0,
    qtEmbalagem       INTEGER NOT NULL DEFAULT 1,     -- units per package in this order
    PRIMARY KEY (cdSaida, cdProduto)
);

-----------------------------------------------------------------------------
-- Volumes
-----------------------------------------------------------------------------

CREATE TABLE tbSaidaVolumeStatus (
    cdVolumeStatus    INTEGER NOT NULL PRIMARY KEY,
    nmVolumeStatus    TEXT COLLATE NOCASE NOT NULL
);

-- A volume is opened by cdVolume or by cdSaida + '.' + nrVolume.
CREATE TABLE tbSaidaVolume (
    cdVolume          INTEGER NOT NULL PRIMARY KEY,
    cdSaida           INTEGER NOT NULL,               -- -> tbSaida
    nrVolume          INTEGER NOT NULL,
    cdCaixaTipo       INTEGER,                        -- -> tbCaixaTipo (0 = closed case)
    cdVolumeStatus    INTEGER NOT NULL,               -- -> tbSaidaVolumeStatus
    cdCaixa           INTEGER                         -- -> tbCaixa; NULL = no box linked
);
CREATE UNIQUE INDEX ixSaidaVolumeNumero ON tbSaidaVolume (cdSaida, nrVolume);
CREATE INDEX ixSaidaVolumeCaixa ON tbSaidaVolume (cdCaixa);
CREATE INDEX ixSaidaVolumeStatus ON tbSaidaVolume (cdVolumeStatus);

-- What the volume must hold, one row per product.
CREATE TABLE tbSaidaVolumeProduto (
    cdVolume          INTEGER NOT NULL,               -- -> tbSaidaVolume
    cdProduto         INTEGER NOT NULL,               -- -> tbProduto
    qtSolicitada      INTEGER NOT NULL DEFAULT 0,
    qtAtendida        INTEGER NOT NULL DEFAULT 0,
    qtEmbalagem       INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (cdVolume, cdProduto)
);

-- The volume's content by lot, stock type and address.  The same lot may
-- stand on two rows (two addresses or stock types), so there is no key.
CREATE TABLE tbSaidaVolumeLote (
    cdVolume          INTEGER NOT NULL,               -- -> tbSaidaVolume
    cdLote            INTEGER NOT NULL,               -- -> tbLote
    cdEstoqueTipo     INTEGER NOT NULL,               -- -> tbEstoqueTipo
    cdEndereco        INTEGER,                        -- -> tbEndereco
    qtSolicitada      INTEGER NOT NULL DEFAULT 0,
    qtAtendida        INTEGER NOT NULL DEFAULT 0
);
-- qtAtendida rides along so that the productivity report sums a volume's
-- units from the index alone.
CREATE INDEX ixSaidaVolumeLoteVolume ON tbSaidaVolumeLote (cdVolume, cdLote, qtAtendida);
CREATE INDEX ixSaidaVolumeLoteLote ON tbSaidaVolumeLote (cdLote, cdEndereco);

-- Working rows of a check in progress (statuses 5 and 101), one per lot row.
CREATE TABLE tbSaidaVolumeConferencia (
    cdVolume          INTEGER NOT NULL,               -- -> tbSaidaVolume
    cdLote            INTEGER NOT NULL,               -- -> tbLote
    cdEstoqueTipo     INTEGER NOT NULL,               -- -> tbEstoqueTipo
    cdEndereco        INTEGER,                        -- -> tbEndereco
    qtSolicitada      INTEGER NOT NULL DEFAULT 0,
    qtConferida       INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixSaidaVolumeConferenciaVolume ON tbSaidaVolumeConferencia (cdVolume, cdLote);

-- When each status was reached, by whom: one row per (volume, status, user).
CREATE TABLE tbSaidaVolumeHistorico (
    cdVolume          INTEGER NOT NULL,               -- -> tbSaidaVolume
    cdVolumeStatus    INTEGER NOT NULL,               -- -> tbSaidaVolumeStatus
    cdUsuario         INTEGER NOT NULL,               -- -> tbUsuario
    DataHora          TEXT NOT NULL,
    PRIMARY KEY (cdVolume, cdVolumeStatus, cdUsuario)
);
-- The productivity report: a user's starts and ends in a period. cdVolume
-- rides along so the rows are read from the index alone.
CREATE INDEX ixSaidaVolumeHistoricoUsuario ON tbSaidaVolumeHistorico (cdUsuario, cdVolumeStatus, DataHora, cdVolume);

-- Seals closing the volume's box.
CREATE TABLE tbSaidaVolumeLacre (
    cdVolume          INTEGER NOT NULL,               -- -> tbSaidaVolume
    nrLacre           TEXT COLLATE NOCASE NOT NULL,
    PRIMARY KEY (cdVolume, nrLacre)
);
CREATE INDEX ixSaidaVolumeLacreNumero ON tbSaidaVolumeLacre (nrLacre);

-----------------------------------------------------------------------------
-- Error registers
-----------------------------------------------------------------------------

-- 1 = pending at finish, 2 = more than requested, 3 = not in the volume.
CREATE TABLE tbErroTipo (
    cdErroTipo        INTEGER NOT NULL PRIMARY KEY,
    nmErroTipo        TEXT COLLATE NOCASE NOT NULL
);

-- Errors of a first check found by a re-check; charged to the checker.
CREATE TABLE tbSaidaVolumeErroConferencia (
    cdErroConferencia INTEGER NOT NULL PRIMARY KEY,   -- MAX + 1
    dtErroConferencia TEXT,
    cdVolume          INTEGER NOT NULL,               -- -> tbSaidaVolume
    cdProduto         INTEGER NOT NULL,               -- -> tbProduto
    cdErroTipo        INTEGER NOT NULL,               -- -> tbErroTipo
    cdUsuario         INTEGER                         -- -> tbUsuario
);
CREATE UNIQUE INDEX ixSaidaVolumeErroConferencia ON tbSaidaVolumeErroConferencia (cdVolume, cdProduto);

-- Picking errors found by the first check; charged to the picking address.
CREATE TABLE tbSaidaVolumeErroSeparacao (
    cdErroSeparacao   INTEGER NOT NULL PRIMARY KEY,   -- MAX + 1
    dtErroSeparacao   TEXT,
    cdVolume          INTEGER NOT NULL,               -- -> tbSaidaVolume
    cdProduto         INTEGER NOT NULL,               -- -> tbProduto
    cdErroTipo        INTEGER NOT NULL,               -- -> tbErroTipo
    cdEndereco        INTEGER                         -- -> tbEndereco
);
CREATE UNIQUE INDEX ixSaidaVolumeErroSeparacao ON tbSaidaVolumeErroSeparacao (cdVolume, cdProduto);

-----------------------------------------------------------------------------
-- Product view
-----------------------------------------------------------------------------

-- One row per product.  nmEndereco is the picking address; nmEAN the main
-- barcode: the one marked Principal, else a unit barcode, else any (the
-- lowest code among equals).  The minimum-shelf-life dates
-- are today plus the product's days.
CREATE VIEW vwProduto AS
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
       strftime('%Y-%m-%d 00:00:00.000', 'now', 'localtime',
                printf('%+d days', pro.ValidadeMinimaEntrada)) AS dtValidadeMinimaEntrada,
       pro.ValidadeMinimaSaida,
       strftime('%Y-%m-%d 00:00:00.000', 'now', 'localtime',
                printf('%+d days', pro.ValidadeMinimaSaida)) AS dtValidadeMinimaSaida,
       pro.cdFabricante,
       fab.nmFabricante,
       pro.cdProdutoControle,
       ctl.nmProdutoControle,
       pro.cdEndereco,
       ende.nmEndereco,
       -- The product's main barcode: flagged main first, then a unit code,
       -- then any, the lowest of its rank. Read per product row (not as a
       -- derived table of every product's codes), so a statement that reads
       -- one product through the view reads only that product's codes.
       (SELECT MIN(ean.nmEAN)
          FROM tbProdutoEAN ean
         WHERE ean.cdProduto = pro.cdProduto
           AND CASE WHEN ean.Principal = 1 THEN 0 WHEN ean.qtEAN = 1 THEN 1 ELSE 2 END =
               (SELECT MIN(CASE WHEN pri.Principal = 1 THEN 0 WHEN pri.qtEAN = 1 THEN 1 ELSE 2 END)
                  FROM tbProdutoEAN pri
                 WHERE pri.cdProduto = pro.cdProduto)) AS nmEAN,
       pro.ControlSNGPC
  FROM tbProduto pro
  LEFT JOIN tbFabricante fab ON fab.cdFabricante = pro.cdFabricante
  LEFT JOIN tbProdutoControle ctl ON ctl.cdProdutoControle = pro.cdProdutoControle
  LEFT JOIN tbEndereco ende ON ende.cdEndereco = pro.cdEndereco;
