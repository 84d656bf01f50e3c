// Fitting the forms' font to their fixed layout.
#include "Fuente.h"

#include "Controles.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace pretensado {

namespace {

constexpr double TamanoMinimo = 6;
// Room taken by a text box's or a button's frame and inner margins, each side.
constexpr int MargenCampo = 3;
constexpr int MargenBoton = 6;
// Room the group box's title leaves at its ends.
constexpr int MargenTitulo = 10;

bool CabeEnRect(const QFontMetrics& fm, const QRect& caja, const QString& texto, int banderas) {
    const QRect ocupado = fm.boundingRect(caja, banderas, texto);
    return ocupado.width() <= caja.width() && ocupado.height() <= caja.height();
}

bool CabeRotulo(const QLabel& rotulo, const QFontMetrics& fm) {
    const int banderas = rotulo.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    return CabeEnRect(fm, rotulo.contentsRect(), rotulo.text(), banderas | Qt::TextShowMnemonic);
}

} // namespace

bool CabenLosRotulos(const QWidget& formulario, const QFont& fuente) {
    const QFontMetrics fm(fuente);
    for (const auto* rotulo : formulario.findChildren<QLabel*>()) {
        if (!CabeRotulo(*rotulo, fm))
            return false;
    }
    for (const auto* casilla : formulario.findChildren<CasillaMultilinea*>()) {
        const int banderas = Qt::TextWordWrap | Qt::TextShowMnemonic;
        if (!CabeEnRect(fm, casilla->RectTexto(), casilla->text(), banderas))
            return false;
    }
    for (const auto* boton : formulario.findChildren<QPushButton*>()) {
        const QRect caja =
            boton->rect().adjusted(MargenBoton, MargenCampo, -MargenBoton, -MargenCampo);
        if (!CabeEnRect(fm, caja, boton->text(), Qt::TextShowMnemonic))
            return false;
    }
    for (const auto* marco : formulario.findChildren<QGroupBox*>()) {
        if (fm.horizontalAdvance(marco->title()) + 2 * MargenTitulo > marco->width())
            return false;
    }
    for (const auto* campo : formulario.findChildren<QLineEdit*>()) {
        // The combo box's own text box has no frame: the combo box is measured instead.
        if (qobject_cast<const QComboBox*>(campo->parentWidget()))
            continue;
        if (fm.height() + 2 * MargenCampo > campo->height())
            return false;
    }
    for (const auto* lista : formulario.findChildren<QComboBox*>()) {
        if (fm.height() + 2 * MargenCampo > lista->height())
            return false;
    }
    return true;
}

QFont FuenteQueCabe(const QWidget& formulario, const QFont& porOmision) {
    QFont fuente = porOmision;
    double tamano = fuente.pointSizeF();
    if (tamano <= 0)
        return fuente; // a font sized in pixels is left as it is
    while (tamano > TamanoMinimo && !CabenLosRotulos(formulario, fuente)) {
        tamano -= 0.5;
        fuente.setPointSizeF(tamano);
    }
    return fuente;
}

} // namespace pretensado
