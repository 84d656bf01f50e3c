// The program's style: the desktop's own, with its standard icons made only when first drawn.
#pragma once

#include <QProxyStyle>

namespace pretensado {

// Every child form's title bar makes the icons of its window menu (restore, minimise, maximise,
// close) as it is made, each decoded at every size; most are never drawn. Here each is the
// style's own icon, asked of the style the first time it is drawn or measured.
class EstiloPrograma : public QProxyStyle {
    Q_OBJECT
public:
    // The style of that name (QStyle::name()), as QStyleFactory makes it.
    explicit EstiloPrograma(const QString& nombre);

    QIcon standardIcon(StandardPixmap icono, const QStyleOption* opcion = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// The application's style becomes the program's over it, before any window is made.
void UsarEstiloPrograma();

// The name of the style that paints, seen through the program's style.
QString NombreEstilo(const QStyle& estilo);

} // namespace pretensado
