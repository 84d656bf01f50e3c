// A check box whose caption wraps within its box, and where that caption goes.
#include "CasillaMultilinea.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace pretensado {

QRect RectTextoCasilla(const QStyle& estilo, const QStyleOptionButton& opcion) {
    const QRect indicador = estilo.subElementRect(QStyle::SE_CheckBoxIndicator, &opcion);
    const int separacion = estilo.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opcion);
    QRect r = opcion.rect;
    r.setLeft(indicador.right() + 1 + separacion);
    return r;
}

QRect CasillaMultilinea::RectTexto() const {
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    return RectTextoCasilla(*style(), opcion);
}

void CasillaMultilinea::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    QStyleOptionButton indicador = opcion;
    indicador.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, this);
    pintor.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicador);

    const int banderas = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QRect texto = RectTexto();
    pintor.drawItemText(texto, banderas, opcion.palette, isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = fontMetrics().boundingRect(texto, banderas, text()).adjusted(-1, 0, 1, 0);
        pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}

bool CasillaMultilinea::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace pretensado
