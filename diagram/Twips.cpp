// The one place where twips (1/1440 inch) become device-independent pixels and back.
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace pretensado {

namespace {
constexpr double TwipsPorPulgada = 1440;
constexpr double TwipsPorPixelSinPantalla = 15; // 96 dpi

double escalaDiseno = 1;

int Redondear(double pixeles) {
    return static_cast<int>(std::lround(pixeles));
}

} // namespace

double TwipsPorPixel() {
    // Logical dpi: with Qt's high-DPI scaling the device pixel ratio takes up the rest, so this
    // stays 96 (15 twips) on most screens and the drawing is sharp on all of them.
    if (qGuiApp == nullptr)
        return TwipsPorPixelSinPantalla;
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (pantalla == nullptr)
        return TwipsPorPixelSinPantalla;
    const double dpi = pantalla->logicalDotsPerInch();
    if (!(dpi > 0))
        return TwipsPorPixelSinPantalla;
    return TwipsPorPulgada / dpi;
}

double EscalaDiseno() {
    return escalaDiseno;
}

void FijarEscalaDiseno(double k) {
    escalaDiseno = k;
}

double PixelesDeTwipsF(double twips) {
    return twips * escalaDiseno / TwipsPorPixel();
}

int PixelesDeTwips(double twips) {
    return Redondear(PixelesDeTwipsF(twips));
}

double TwipsDePixeles(double pixeles) {
    return pixeles * TwipsPorPixel() / escalaDiseno;
}

QRect RectDeTwips(double left, double top, double width, double height) {
    return QRect(QPoint(PixelesDeTwips(left), PixelesDeTwips(top)), TamanoDeTwips(width, height));
}

QSize TamanoDeTwips(double width, double height, double k) {
    const double t = TwipsPorPixel();
    return QSize(Redondear(width * k / t), Redondear(height * k / t));
}

double TwipsDePixelesPantalla(double pixeles) {
    return pixeles * TwipsPorPixel();
}

QRect RectDeTwipsPantalla(double left, double top, double width, double height) {
    const double t = TwipsPorPixel();
    return QRect(Redondear(left / t), Redondear(top / t), Redondear(width / t),
                 Redondear(height / t));
}

} // namespace pretensado
