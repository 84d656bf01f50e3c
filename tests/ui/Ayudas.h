// Small helpers of the window tests: the main window with a recording message seam, controls
// by object name, and geometry in twips.
#pragma once

#include "DialogosPrueba.h"
#include "diagram/Twips.h"
#include "engine/NumeroTexto.h"
#include "tests/soporte/qt/MensajesPrueba.h"
#include "ui/CalculoPretensado.h"
#include "ui/EstiloPrograma.h"
#include "ui/FrmDatos.h"
#include "ui/FrmPadre.h"
#include "ui/FrmResultados.h"

#include <QLineEdit>
#include <QRectF>
#include <QTest>
#include <cmath>
#include <memory>

// A started program whose boxes and file dialogs are recorded, not shown.
struct Programa {
    Programa() {
        // The style the program sets before its window.
        pretensado::UsarEstiloPrograma();
        auto seam = std::make_unique<MensajesPrueba>();
        mensajes = seam.get();
        auto archivos = std::make_unique<DialogosPrueba>();
        dialogos = archivos.get();
        padre = std::make_unique<pretensado::FrmPadre>(std::move(seam), std::move(archivos));
        padre->show();
    }
    pretensado::FrmDatos& Datos() { return padre->Calculo().Datos(); }
    pretensado::FrmResultados& Resultados() { return padre->Calculo().Resultados(); }
    template <typename T = QWidget> T* Control(QWidget& formulario, const char* nombre) {
        return formulario.findChild<T*>(QString::fromLatin1(nombre));
    }
    QLineEdit* Campo(const char* nombre) { return Control<QLineEdit>(Datos(), nombre); }
    QLineEdit* Resultado(const char* nombre) { return Control<QLineEdit>(Resultados(), nombre); }
    void Calcular() { Control<QAbstractButton>(Datos(), "CmdCalcular")->click(); }

    MensajesPrueba* mensajes = nullptr;
    DialogosPrueba* dialogos = nullptr;
    std::unique_ptr<pretensado::FrmPadre> padre;
};

// A rectangle in the screen's twips: a child form's figures are its designed twips times the
// layout scale k.
inline QRectF EnTwips(const QRect& r) {
    const double t = pretensado::TwipsPorPixel();
    return {r.x() * t, r.y() * t, r.width() * t, r.height() * t};
}

// The layout scale of the child forms.
inline double K() {
    return pretensado::EscalaDiseno();
}

// Screen twips agree within one pixel.
inline bool CasiIgual(double a, double b) {
    return std::abs(a - b) <= pretensado::TwipsPorPixel();
}

#define COMPARAR_TWIPS(real, esperado)                                                             \
    do {                                                                                           \
        if (!CasiIgual((real), (esperado)))                                                        \
            QFAIL((pretensado::TextoInvariante(double(real)) + " twips; se esperaban " +           \
                   pretensado::TextoInvariante(double(esperado)))                                  \
                      .c_str());                                                                   \
    } while (false)
