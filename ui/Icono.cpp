// The program's icon, made size by size when drawn from the pixels the build wrote.
#include "Icono.h"

#include "generado/PixelesIcono.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <array>
#include <memory>
#include <optional>

namespace pretensado {

namespace {

// The build wrote one picture of each side, in order.
constexpr bool PixelesCuadran() {
    if (std::size(generado::PixelesIcono) != std::size(LadosIcono))
        return false;
    for (std::size_t i = 0; i < std::size(LadosIcono); ++i)
        if (generado::PixelesIcono[i].size() != std::size_t(LadosIcono[i] * LadosIcono[i]))
            return false;
    return true;
}
static_assert(PixelesCuadran(), "the icon's pixels do not match LadosIcono");

// The picture of the i-th size from its pixels: copied into the pixmap, nothing decoded.
QPixmap Leer(std::size_t i) {
    const int lado = LadosIcono[i];
    const std::span<const std::uint32_t> pixeles = generado::PixelesIcono[i];
    const QImage imagen(reinterpret_cast<const uchar*>(pixeles.data()), lado, lado,
                        qsizetype(lado) * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(imagen);
}

// The pictures read so far, by size.
using Leidas = std::array<std::optional<QPixmap>, std::size(LadosIcono)>;

// One set for all the icons alive, freed with the last of them.
std::shared_ptr<Leidas> LeidasCompartidas() {
    static std::weak_ptr<Leidas> vivas;
    std::shared_ptr<Leidas> leidas = vivas.lock();
    if (!leidas) {
        leidas = std::make_shared<Leidas>();
        vivas = leidas;
    }
    return leidas;
}

// Chooses the picture as a set of pictures of several sizes does: the smallest at least as large
// as asked, else the largest; scales it down to fit, and derives the other modes by the style.
class MotorIcono : public QIconEngine {
public:
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State) override {
        const std::size_t i = Indice(tamano);
        auto& leida = (*leidas_)[i];
        if (!leida)
            leida = Leer(i);
        QPixmap pm = *leida;
        if (pm.isNull())
            return pm;
        QSize real = pm.size();
        if (real.width() > tamano.width() || real.height() > tamano.height())
            real.scale(tamano, Qt::KeepAspectRatio);
        if (pm.size() != real)
            pm = pm.scaled(real, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (modo != QIcon::Normal) {
            QStyleOption opcion(0);
            opcion.palette = QGuiApplication::palette();
            const QPixmap generada = QApplication::style()->generatedIconPixmap(modo, pm, &opcion);
            if (!generada.isNull())
                pm = generada;
        }
        return pm;
    }

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo,
               QIcon::State estado) override {
        const qreal razon = pintor->device() ? pintor->device()->devicePixelRatio() : 1;
        QPixmap pm = pixmap(rect.size() * razon, modo, estado);
        pm.setDevicePixelRatio(razon);
        pintor->drawPixmap(rect, pm);
    }

    QSize actualSize(const QSize& tamano, QIcon::Mode, QIcon::State) override {
        QSize real(LadosIcono[Indice(tamano)], LadosIcono[Indice(tamano)]);
        if (real.width() > tamano.width() || real.height() > tamano.height())
            real.scale(tamano, Qt::KeepAspectRatio);
        return real;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> tamanos;
        for (const int lado : LadosIcono)
            tamanos.append(QSize(lado, lado));
        return tamanos;
    }

    QIconEngine* clone() const override { return new MotorIcono(*this); }
    QString key() const override { return QStringLiteral("pretensado"); }

private:
    static std::size_t Indice(const QSize& tamano) {
        const qint64 area = qint64(tamano.width()) * tamano.height();
        for (std::size_t i = 0; i < std::size(LadosIcono); ++i)
            if (qint64(LadosIcono[i]) * LadosIcono[i] >= area)
                return i;
        return std::size(LadosIcono) - 1;
    }

    // Shared by every icon of the program (the application's and the main window's): on X11
    // each asks for every size as the window is made, which would read every picture twice.
    std::shared_ptr<Leidas> leidas_ = LeidasCompartidas();
};

} // namespace

QIcon IconoPrograma() {
    return QIcon(new MotorIcono);
}

} // namespace pretensado
