#pragma once
#include <QChar>
#include <QString>
#include <functional>

class TClientDataSet;

// Version text of the program: four numbers joined by ".", e.g. 3.3.0.0.
QString ObterVersao();

// The computer's name, or empty text when it cannot be read.
QString ObterNomeComputador();

// Display form of a storage address code through an address mask
// ("mask;0|1;blank char"); capital letters of the mask's pattern stand for
// letters stored as two digits (01 = A ... 26 = Z, 99 kept as "99").
QString FormatarEnderecoMascara(const QString& pEndereco, const QString& pMascara);

// The reversible password scrambler; applying it twice restores the text.
// The key is the station setting [Seguranca] ChaveEmbaralhamento.
QString EmbaralharTexto(const QString& pTexto);
QString EmbaralharTexto(const QString& pTexto, const QString& pChave);

// Writes the data set's visible rows to an XML Spreadsheet 2003 file chosen by
// the user (through the prompts seam) and reports success.
void ExportarExcel(TClientDataSet& pDados);

// Makes pCampo the first sort key of pDados, keeping the earlier keys behind it.
void OrdenarPorColuna(TClientDataSet& pDados, const QString& pCampo);

// The text with every character removed that is not an ASCII letter or digit.
QString SomenteLetrasNumeros(const QString& pTexto);

// The text with every blank removed, then trimmed.
QString RemoverEspacos(const QString& pTexto);

// Cancels the key stroke (sets it to QChar(0)) unless it is a digit or backspace.
void ValidarTeclaNumerica(QChar& pTecla);

// Plays "erro.wav" beside the program without waiting, else the system beep.
void TocarSomErro();
// The windowing layer installs the system beep; by default a bell is written
// to the standard error stream.
void DefinirBipeSistema(std::function<void()> pBipe);
