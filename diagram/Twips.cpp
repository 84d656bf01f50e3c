// The one place where twips (1/1440 inch) become device-independent pixels and back.
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace pretensado {

namespace {
constexpr double TwipsPorPulgada = 1440;
constexpr double TwipsPorPixelSinPantalla = 15; // 96 dpi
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

double PixelesDeTwipsF(double twips) {
    return twips / TwipsPorPixel();
}

int PixelesDeTwips(double twips) {
    return static_cast<int>(std::lround(PixelesDeTwipsF(twips)));
}

double TwipsDePixeles(double pixeles) {
    return pixeles * TwipsPorPixel();
}

QRect RectDeTwips(double left, double top, double width, double height) {
    return QRect(QPoint(PixelesDeTwips(left), PixelesDeTwips(top)), TamanoDeTwips(width, height));
}

QSize TamanoDeTwips(double width, double height) {
    return QSize(PixelesDeTwips(width), PixelesDeTwips(height));
}

} // namespace pretensado
