// The program's style: the desktop's own, with its standard icons made only when first drawn.
#include "EstiloPrograma.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

namespace pretensado {

namespace {

// The style's standard icon, asked of the style once, when it is first needed.
class MotorEstandar : public QIconEngine {
public:
    MotorEstandar(const QProxyStyle& estilo, QStyle::StandardPixmap icono, const QWidget* widget)
        : estilo_(&estilo), widget_(widget), icono_(icono) {}

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo,
               QIcon::State estado) override {
        Icono().paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        return Icono().pixmap(tamano, modo, estado);
    }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        return Icono().actualSize(tamano, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
        return Icono().availableSizes(modo, estado);
    }
    bool isNull() override { return Icono().isNull(); }
    QString iconName() override { return Icono().name(); }
    QIconEngine* clone() const override { return new MotorEstandar(*this); }
    QString key() const override { return QStringLiteral("pretensado-estandar"); }

private:
    const QIcon& Icono() {
        // For the widget it was asked for while that is alive, else for none: a style's standard
        // icons do not depend on the widget. The style's own, not this style's again.
        // A style gone before the icon's first use (replaced, or a test's) leaves the
        // application's.
        if (!*hecho_)
            *hecho_ = estilo_
                          ? estilo_->QProxyStyle::standardIcon(icono_, nullptr, widget_.data())
                          : QApplication::style()->standardIcon(icono_, nullptr, widget_.data());
        return **hecho_;
    }

    QPointer<const QProxyStyle> estilo_;
    QPointer<const QWidget> widget_;
    QStyle::StandardPixmap icono_;
    // Shared by the copies, so that an icon copied before it is drawn is still made once.
    std::shared_ptr<std::optional<QIcon>> hecho_ = std::make_shared<std::optional<QIcon>>();
};

} // namespace

EstiloPrograma::EstiloPrograma(const QString& nombre) : QProxyStyle(nombre) {}

QIcon EstiloPrograma::standardIcon(StandardPixmap icono, const QStyleOption* opcion,
                                   const QWidget* widget) const {
    // An option describes a particular state to draw: asked at once, as before.
    if (opcion)
        return QProxyStyle::standardIcon(icono, opcion, widget);
    return QIcon(new MotorEstandar(*this, icono, widget));
}

void UsarEstiloPrograma() {
    if (!qobject_cast<EstiloPrograma*>(QApplication::style()))
        QApplication::setStyle(new EstiloPrograma(QApplication::style()->name()));
}

QString NombreEstilo(const QStyle& estilo) {
    if (const auto* programa = qobject_cast<const QProxyStyle*>(&estilo))
        if (const QStyle* base = programa->baseStyle())
            return base->name();
    return estilo.name();
}

} // namespace pretensado
