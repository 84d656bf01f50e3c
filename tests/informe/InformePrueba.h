// The report of the data form's defaults, computed as a calculation run computes it: the
// fixture of the report tests and of the README's picture.
#pragma once

#include "diagram/Diagrama.h"
#include "engine/Calculos.h"
#include "informe/DatosInforme.h"
#include "tests/soporte/Defectos.h"

#include <QDate>
#include <QTime>
#include <stdexcept>

namespace pretensado::prueba {

// The results form's drawing area inside its thin border, in twips.
constexpr double AnchoArea = 5130, AltoArea = 4410;

inline DatosInforme InformePorDefecto() {
    const TextosDatos t = TextosPorDefecto();
    DatosInforme d;
    d.Textos.TxtM1 = QString::fromStdString(t.TxtM1);
    d.Textos.TxtMkfrec = QString::fromStdString(t.TxtMkfrec);
    d.Textos.Cmbfck = QString::fromStdString(t.Cmbfck);
    d.Textos.TxtDia = QStringLiteral("8");
    d.Textos.ChkCemento = true;
    d.Textos.Txtfckj = QString::fromStdString(t.Txtfckj);
    d.Textos.Txtvsup = QString::fromStdString(t.Txtvsup);
    d.Textos.Txtvinf = QString::fromStdString(t.Txtvinf);
    d.Textos.Txtcsup = QString::fromStdString(t.Txtcsup);
    d.Textos.Txtcinf = QString::fromStdString(t.Txtcinf);
    d.Textos.TxtInerc = QString::fromStdString(t.TxtInerc);
    d.Textos.Txte0 = QString::fromStdString(t.Txte0);

    d.Diseno = DatosPorDefecto();
    const Esperado<Calculo> calculo = CalcularResultados(d.Diseno);
    if (!calculo)
        throw std::runtime_error(calculo.error().Mensaje);
    d.Resultados = calculo->Textos;
    const Esperado<Diagrama> diagrama =
        AjustarDiagrama(d.Diseno, calculo->Resultado, AnchoArea, AltoArea);
    if (!diagrama)
        throw std::runtime_error(diagrama.error().Mensaje);
    d.Diagrama.Segmentos.assign(diagrama->Segmentos.begin(), diagrama->Segmentos.end());
    d.Diagrama.TamanoTwips = QSizeF(AnchoArea, AltoArea);
    d.Diagrama.Escala = diagrama->Escala;

    d.Archivo = QStringLiteral("/home/ingeniera/proyectos/viga-puente.pretensado");
    d.Fecha = QDateTime(QDate(2025, 6, 3), QTime(14, 5));
    return d;
}

} // namespace pretensado::prueba
