#pragma once
#include <QPixmap>
#include <QSize>

// The station's pictures, painted by code so that the program needs no image
// files: toolbar glyphs, the login's buttons and the logo.
enum class TFigura {
    Novo, Salvar, SalvarSngpc, Cancelar, Excluir, Pesquisar, Imprimir, Exportar,
    Login, Contato, Sair, JanelasAbertas, Acessar, Remover, Aplicacao
};

QPixmap Icone(TFigura pIcone, int pTamanho);
// The same picture in shades of grey, a little faded: a greyed button.
QPixmap EmCinza(const QPixmap& pImagem);
// The product logo, white on a transparent background.
QPixmap Logotipo(const QSize& pTamanho);

// The brand colour of the main window, the login and the about box
// (red 65, green 30, blue 90).
inline constexpr unsigned kCorMarca = 0x411E5A;
