// The creation of a form's controls and strokes from its table, and the focus order.
#include "TablaControles.h"

#include "Ventanas.h"
#include "diagram/PicGrafico.h"
#include "ui/controles/CampoTexto.h"
#include "ui/controles/CasillaMultilinea.h"
#include "ui/controles/InteriorFormulario.h"
#include "ui/controles/Linea.h"
#include "ui/controles/MarcoGrupo.h"
#include "ui/controles/RotuloLectura.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pretensado {

namespace {

QWidget* CrearControl(const Control& c, QWidget* contenedor) {
    const QString texto = QString::fromUtf8(c.texto);
    const auto rotulo = [&](Qt::Alignment alineacion) {
        auto* r = new QLabel(texto, contenedor);
        r->setAlignment(alineacion | Qt::AlignVCenter);
        return r;
    };
    const auto campo = [&](bool seleccionar) {
        auto* t = new CampoTexto(seleccionar, contenedor);
        t->setText(texto);
        return t;
    };
    switch (c.clase) {
    case Clase::Marco:
        return new MarcoGrupo(texto, contenedor);
    case Clase::Rotulo:
        return rotulo(Qt::AlignRight);
    case Clase::RotuloIzquierda:
        return rotulo(Qt::AlignLeft);
    case Clase::RotuloPartido: {
        QLabel* r = rotulo(Qt::AlignRight);
        r->setWordWrap(true);
        return r;
    }
    case Clase::Texto:
        return new QLineEdit(texto, contenedor);
    case Clase::Campo:
        return campo(true);
    case Clase::CampoSinSeleccion:
        return campo(false);
    case Clase::Lista: {
        auto* lista = new QComboBox(contenedor);
        // Its own text box selects nothing on entry.
        lista->setLineEdit(new CampoTexto(false));
        lista->setInsertPolicy(QComboBox::NoInsert);
        lista->setEditText(texto);
        return lista;
    }
    case Clase::Eleccion:
        return new QComboBox(contenedor);
    case Clase::Casilla:
        return new CasillaMultilinea(texto, contenedor);
    case Clase::Boton:
        return new QPushButton(texto, contenedor);
    case Clase::Grafico:
        return new PicGrafico(contenedor);
    case Clase::Lectura:
        return new RotuloLectura(texto, contenedor);
    }
    return nullptr;
}

} // namespace

void CrearControles(InteriorFormulario& interior, std::span<const Control> tabla) {
    for (const Control& c : tabla) {
        QWidget* contenedor = c.contenedor ? &Hijo<QWidget>(interior, c.contenedor) : &interior;
        QWidget* control = CrearControl(c, contenedor);
        control->setObjectName(QString::fromLatin1(c.nombre));
        Colocar(*control, c.left, c.top, c.ancho, c.alto);
        if (c.clase == Clase::Lectura)
            control->setFixedSize(control->size());
    }
}

void CrearTrazos(InteriorFormulario& interior, std::span<const Trazo> trazos) {
    for (const Trazo& t : trazos) {
        QWidget* contenedor = t.contenedor ? &Hijo<QWidget>(interior, t.contenedor) : &interior;
        new Linea(contenedor, QString::fromLatin1(t.nombre), t.desde, t.hasta, t.color);
    }
}

void FijarOrdenTabulacion(QWidget& formulario, std::span<const char* const> nombres) {
    QWidget* anterior = nullptr;
    for (const char* nombre : nombres) {
        QWidget* control = &Hijo<QWidget>(formulario, nombre);
        if (anterior)
            QWidget::setTabOrder(anterior, control);
        anterior = control;
    }
}

} // namespace pretensado
