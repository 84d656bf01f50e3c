// The section form: the kind's fields, the drawing to scale, the properties and the two buttons.
#include "FrmSeccion.h"

#include "DocumentoDiseno.h"
#include "FrmDatos.h"
#include "Texto.h"
#include "diagram/CaminoSeccion.h"
#include "engine/NumeroTexto.h"
#include "ui/controles/CampoTexto.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace pretensado {

namespace {

// The starting dimensions of each kind, in metres, in the order of its definition: the rectangle
// is the data form's starting section (vsup = vinf = 0.6, I ≈ 0.086, cores ≈ 0.2).
const std::vector<const char*> MedidasIniciales[] = {
    {"0.6", "1.2"},
    {"1.2", "0.2", "0.3", "1.2"},
    {"1.2", "0.2", "0.3", "1.2"},
    {"0.8", "0.15", "0.05", "0.2", "0.1", "0.6", "0.2", "1.4"},
    {"2", "1.5", "0.2", "0.25", "0.2"},
    {},
    {},
};

// The polygon's starting vertices: the same rectangle.
constexpr const char* VerticesIniciales[][2] = {
    {"-0.3", "0"}, {"0.3", "0"}, {"0.3", "1.2"}, {"-0.3", "1.2"}};

QString NombrePagina(TipoSeccion tipo) {
    return QStringLiteral("Pag") + QString::number(static_cast<int>(tipo));
}

QString Numero(double v) {
    return Texto(TextoPantalla(static_cast<float>(v)));
}

// The section to scale: the outline with its holes, the centroid, the core and the tendon.
class DibujoSeccion : public QWidget {
public:
    DibujoSeccion(const SeccionEnPantalla& seccion, QWidget* parent)
        : QWidget(parent), seccion_(seccion) {
        setObjectName("PicSeccion");
        setMinimumSize(260, 300);
        setAutoFillBackground(true);
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, Qt::white);
        setPalette(paleta);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Contorno& anillos = seccion_.Anillos;
        if (anillos.empty() || anillos[0].empty())
            return;
        double minx = anillos[0][0].x, maxx = minx, miny = anillos[0][0].y, maxy = miny;
        for (const Anillo& r : anillos)
            for (const Punto& p : r) {
                minx = std::min(minx, p.x);
                maxx = std::max(maxx, p.x);
                miny = std::min(miny, p.y);
                maxy = std::max(maxy, p.y);
            }
        const double margen = 24;
        const double ancho = std::max(maxx - minx, 1e-9), alto = std::max(maxy - miny, 1e-9);
        // One scale for both axes: the drawing is to scale.
        const double escala =
            std::min((width() - 2 * margen) / ancho, (height() - 2 * margen) / alto);
        if (!(escala > 0) || !std::isfinite(escala))
            return;
        const double cx = width() / 2.0 - (minx + maxx) / 2 * escala;
        const double cy = height() / 2.0 + (miny + maxy) / 2 * escala;
        const auto punto = [&](double x, double y) {
            return QPointF(cx + x * escala, cy - y * escala);
        };

        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath camino =
            CaminoSeccion(anillos, [&](const Punto& v) { return punto(v.x, v.y); });
        const bool valida = seccion_.Propiedades.has_value();
        p.setPen(QPen(valida ? Qt::black : Qt::red, 1.5));
        p.setBrush(QColor(valida ? 0xd8d8d8 : 0xf4d0d0));
        p.drawPath(camino);
        if (!valida)
            return;

        const PropiedadesSeccion& s = *seccion_.Propiedades;
        const QPointF g = punto(s.xg, s.yg);
        // The centroid's axis and the centroid.
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(QPointF(punto(minx, s.yg).x() - 8, g.y()),
                   QPointF(punto(maxx, s.yg).x() + 8, g.y()));
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(g, 5, 5);
        p.drawLine(g - QPointF(8, 0), g + QPointF(8, 0));
        p.drawLine(g - QPointF(0, 8), g + QPointF(0, 8));
        // The core: csup above the centroid, cinf below it.
        const QPointF arriba = punto(s.xg, s.yg + s.csup), abajo = punto(s.xg, s.yg - s.cinf);
        p.setPen(QPen(QColor(0x1f5fbf), 3));
        p.drawLine(arriba, abajo);
        p.drawLine(arriba - QPointF(10, 0), arriba + QPointF(10, 0));
        p.drawLine(abajo - QPointF(10, 0), abajo + QPointF(10, 0));
        p.drawText(arriba + QPointF(14, 4), QStringLiteral("csup"));
        p.drawText(abajo + QPointF(14, 4), QStringLiteral("cinf"));
        // The tendon at e0 below the centroid.
        if (seccion_.e0) {
            const QPointF tendon = punto(s.xg, s.yg - *seccion_.e0);
            p.setPen(QPen(QColor(0xc01010), 1));
            p.setBrush(QColor(0xc01010));
            p.drawEllipse(tendon, 5, 5);
            p.drawText(tendon + QPointF(-34, 4), QStringLiteral("e0"));
        }
    }

private:
    const SeccionEnPantalla& seccion_;
};

} // namespace

QWidget* FrmSeccion::PaginaDeTipo(const DefinicionTipo& d) {
    auto* pagina = new QWidget;
    pagina->setObjectName(NombrePagina(d.Tipo));
    auto* campos = new QFormLayout(pagina);
    campos->setContentsMargins(0, 0, 0, 0);
    const auto& iniciales = MedidasIniciales[static_cast<std::size_t>(d.Tipo)];
    for (std::size_t i = 0; i < d.Dimensiones.size(); ++i) {
        auto* campo = new CampoTexto(true);
        campo->setObjectName(QStringLiteral("Txt") + Texto(d.Dimensiones[i].Clave));
        campo->setText(QString::fromLatin1(iniciales[i]));
        connect(campo, &QLineEdit::textChanged, this, &FrmSeccion::Recalcular);
        campos->addRow(Texto(d.Dimensiones[i].Rotulo) + QStringLiteral(" (m)"), campo);
    }
    if (d.Tipo == TipoSeccion::Poligono) {
        vertices_ = new QTableWidget(0, 2);
        vertices_->setObjectName("TablaVertices");
        vertices_->setHorizontalHeaderLabels({QStringLiteral("x (m)"), QStringLiteral("y (m)")});
        vertices_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        for (const auto& v : VerticesIniciales) {
            const int fila = vertices_->rowCount();
            vertices_->insertRow(fila);
            vertices_->setItem(fila, 0, new QTableWidgetItem(QString::fromLatin1(v[0])));
            vertices_->setItem(fila, 1, new QTableWidgetItem(QString::fromLatin1(v[1])));
        }
        vertices_->installEventFilter(this);
        connect(vertices_, &QTableWidget::itemChanged, this, &FrmSeccion::Recalcular);
        auto* ayuda = new QLabel(
            QStringLiteral("Insert añade un vértice tras la fila actual y Supr borra la fila. "
                           "Una fila vacía separa el contorno de un hueco."));
        ayuda->setWordWrap(true);
        campos->addRow(vertices_);
        campos->addRow(ayuda);
    }
    if (d.Tipo == TipoSeccion::Catalogo) {
        cmbViga_ = new QComboBox;
        cmbViga_->setObjectName("CmbViga");
        for (const VigaNormalizada& v : VigasNormalizadas())
            cmbViga_->addItem(Texto(v.Nombre));
        connect(cmbViga_, &QComboBox::currentIndexChanged, this, &FrmSeccion::Recalcular);
        campos->addRow(QStringLiteral("Viga"), cmbViga_);
    }
    return pagina;
}

QHBoxLayout* FrmSeccion::Botones() {
    cmdAceptar_ = new QPushButton(QStringLiteral("Aceptar"));
    cmdAceptar_->setObjectName("CmdAceptar");
    cmdAceptar_->setDefault(true);
    auto* cmdCancelar = new QPushButton(QStringLiteral("Cancelar"));
    cmdCancelar->setObjectName("CmdCancelar");
    connect(cmdAceptar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar_);
    botones->addWidget(cmdCancelar);
    return botones;
}

FrmSeccion::FrmSeccion(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmSeccion");
    setWindowTitle(QStringLiteral("Sección"));
    setModal(true);

    auto* izquierda = new QVBoxLayout;
    auto* tipo = new QFormLayout;
    cmbTipo_ = new QComboBox;
    cmbTipo_->setObjectName("CmbTipo");
    for (const DefinicionTipo& d : TiposSeccion())
        cmbTipo_->addItem(Texto(d.Nombre));
    tipo->addRow(QStringLiteral("Tipo"), cmbTipo_);
    izquierda->addLayout(tipo);

    paginas_ = new QStackedWidget;
    paginas_->setObjectName("PagTipos");
    for (const DefinicionTipo& d : TiposSeccion())
        paginas_->addWidget(PaginaDeTipo(d));
    izquierda->addWidget(paginas_);

    auto* tendon = new QFormLayout;
    txtr_ = new CampoTexto(true);
    txtr_->setObjectName("Txtr");
    txtr_->setText(QStringLiteral("0.1"));
    txtr_->setToolTip(
        QStringLiteral("Del borde inferior al centro del tendón; vacío: e0 no cambia"));
    connect(txtr_, &QLineEdit::textChanged, this, &FrmSeccion::Recalcular);
    tendon->addRow(QStringLiteral("Recubrimiento r (m)"), txtr_);
    izquierda->addLayout(tendon);

    lblPropiedades_ = new QLabel;
    lblPropiedades_->setObjectName("LblPropiedades");
    lblPropiedades_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    izquierda->addWidget(lblPropiedades_);
    lblFallo_ = new QLabel;
    lblFallo_->setObjectName("LblFallo");
    lblFallo_->setWordWrap(true);
    QPalette rojo = lblFallo_->palette();
    rojo.setColor(QPalette::WindowText, QColor(0xb00000));
    lblFallo_->setPalette(rojo);
    izquierda->addWidget(lblFallo_);
    lblOrigen_ = new QLabel;
    lblOrigen_->setObjectName("LblOrigen");
    lblOrigen_->setWordWrap(true);
    izquierda->addWidget(lblOrigen_);
    izquierda->addStretch();

    dibujo_ = new DibujoSeccion(seccion_, this);

    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izquierda, 0);
    arriba->addWidget(dibujo_, 1);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba, 1);
    todo->addLayout(Botones());

    connect(cmbTipo_, &QComboBox::currentIndexChanged, paginas_, &QStackedWidget::setCurrentIndex);
    connect(cmbTipo_, &QComboBox::currentIndexChanged, this, &FrmSeccion::Recalcular);
    resize(760, 520);
    Recalcular();
}

QLineEdit* FrmSeccion::CampoDimension(TipoSeccion tipo, std::string_view clave) const {
    auto* pagina = paginas_->findChild<QWidget*>(NombrePagina(tipo));
    return pagina ? pagina->findChild<QLineEdit*>(QStringLiteral("Txt") + Texto(clave)) : nullptr;
}

Esperado<Contorno> FrmSeccion::AnillosDeLaForma() const {
    const auto tipo = static_cast<TipoSeccion>(cmbTipo_->currentIndex());
    const DefinicionTipo& d = Definir(tipo);
    if (tipo == TipoSeccion::Catalogo) {
        const auto& vigas = VigasNormalizadas();
        const int i = cmbViga_->currentIndex();
        if (i < 0 || i >= static_cast<int>(vigas.size()))
            return Fallo{"No hay ninguna viga normalizada en el catálogo.", ""};
        return vigas[static_cast<std::size_t>(i)].Anillos;
    }
    if (tipo == TipoSeccion::Poligono) {
        Contorno anillos(1);
        for (int fila = 0; fila < vertices_->rowCount(); ++fila) {
            const auto celda = [&](int columna) {
                const QTableWidgetItem* item = vertices_->item(fila, columna);
                return item ? item->text().trimmed() : QString();
            };
            const QString x = celda(0), y = celda(1);
            if (x.isEmpty() && y.isEmpty()) {
                if (!anillos.back().empty())
                    anillos.emplace_back(); // a hole follows
                continue;
            }
            const auto vx = LeerLongitud(x.toStdString()), vy = LeerLongitud(y.toStdString());
            if (!vx || !vy)
                return Fallo{"Fila " + std::to_string(fila + 1) + ": «" +
                                 (!vx ? x : y).toStdString() + "» no es un número.",
                             ""};
            anillos.back().push_back({*vx, *vy});
        }
        if (anillos.size() > 1 && anillos.back().empty())
            anillos.pop_back();
        return anillos;
    }
    std::vector<double> medidas;
    for (const Dimension& dimension : d.Dimensiones) {
        const QString texto = CampoDimension(tipo, dimension.Clave)->text();
        const auto v = LeerLongitud(texto.toStdString());
        if (!v)
            return Fallo{"«" + std::string(dimension.Rotulo) + "»: «" + texto.toStdString() +
                             "» no es un número.",
                         std::string(dimension.Clave)};
        medidas.push_back(*v);
    }
    return ConstruirSeccion(tipo, medidas);
}

void FrmSeccion::Recalcular() {
    if (poniendo_)
        return;
    seccion_ = {};
    const Esperado<Contorno> anillos = AnillosDeLaForma();
    if (anillos) {
        seccion_.Anillos = *anillos;
        const Esperado<PropiedadesSeccion> p = CalcularSeccion(*anillos);
        if (p) {
            seccion_.Propiedades = *p;
            const QString r = txtr_->text().trimmed();
            if (!r.isEmpty()) {
                const auto recubrimiento = LeerLongitud(r.toStdString());
                if (!recubrimiento)
                    seccion_.FalloSeccion =
                        Fallo{"Recubrimiento: «" + r.toStdString() + "» no es un número.", "r"};
                else if (const Esperado<double> e0 = ExcentricidadMaxima(*p, *recubrimiento))
                    seccion_.e0 = *e0;
                else
                    seccion_.FalloSeccion = e0.error();
            }
        } else {
            seccion_.FalloSeccion = p.error();
        }
    } else {
        seccion_.FalloSeccion = anillos.error();
    }

    QString propiedades;
    if (const auto& p = seccion_.Propiedades) {
        const auto fila = [&](const QString& nombre, double valor, const QString& unidad) {
            propiedades +=
                QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td>%3</td></tr>")
                    .arg(nombre, Numero(valor), unidad);
        };
        fila(QStringLiteral("A"), p->A, QStringLiteral("m²"));
        fila(QStringLiteral("ȳ (sobre la fibra inferior)"), p->yg - p->ymin, QStringLiteral("m"));
        fila(QStringLiteral("I"), p->I, QStringLiteral("m⁴"));
        fila(QStringLiteral("vsup"), p->vsup, QStringLiteral("m"));
        fila(QStringLiteral("vinf"), p->vinf, QStringLiteral("m"));
        fila(QStringLiteral("csup"), p->csup, QStringLiteral("m"));
        fila(QStringLiteral("cinf"), p->cinf, QStringLiteral("m"));
        if (seccion_.e0)
            fila(QStringLiteral("e0"), *seccion_.e0, QStringLiteral("m"));
        propiedades =
            QStringLiteral("<table cellspacing=\"2\">") + propiedades + QStringLiteral("</table>");
    }
    lblPropiedades_->setText(propiedades);
    lblFallo_->setText(seccion_.FalloSeccion ? Texto(seccion_.FalloSeccion->Mensaje) : QString());
    cmdAceptar_->setEnabled(!seccion_.FalloSeccion && seccion_.Propiedades);
    dibujo_->update();
}

std::optional<DescripcionSeccion> FrmSeccion::Descripcion() const {
    if (!seccion_.Propiedades || seccion_.FalloSeccion)
        return std::nullopt;
    DescripcionSeccion s;
    s.Tipo = static_cast<TipoSeccion>(cmbTipo_->currentIndex());
    if (s.Tipo == TipoSeccion::Poligono)
        s.Vertices = seccion_.Anillos;
    else if (s.Tipo == TipoSeccion::Catalogo)
        s.Viga = cmbViga_->currentText().toStdString();
    for (const Dimension& d : Definir(s.Tipo).Dimensiones)
        s.Medidas.push_back(
            LeerLongitud(CampoDimension(s.Tipo, d.Clave)->text().toStdString()).value_or(0));
    if (const QString r = txtr_->text().trimmed(); !r.isEmpty())
        s.Recubrimiento = LeerLongitud(r.toStdString());
    return s;
}

void FrmSeccion::PonerVertices(const Contorno& anillos) {
    vertices_->setRowCount(0);
    for (std::size_t k = 0; k < anillos.size(); ++k) {
        if (k > 0)
            vertices_->insertRow(vertices_->rowCount()); // the empty row before a hole
        for (const Punto& p : anillos[k]) {
            const int fila = vertices_->rowCount();
            vertices_->insertRow(fila);
            vertices_->setItem(fila, 0, new QTableWidgetItem(Texto(TextoMasCorto(p.x))));
            vertices_->setItem(fila, 1, new QTableWidgetItem(Texto(TextoMasCorto(p.y))));
        }
    }
}

void FrmSeccion::PonerDescripcion(const std::optional<DescripcionSeccion>& seccion, bool esOrigen) {
    poniendo_ = true;
    // Every kind at its starting dimensions, then the section's own.
    for (const DefinicionTipo& d : TiposSeccion())
        for (std::size_t i = 0; i < d.Dimensiones.size(); ++i)
            CampoDimension(d.Tipo, d.Dimensiones[i].Clave)
                ->setText(QString::fromLatin1(MedidasIniciales[std::size_t(d.Tipo)][i]));
    Contorno inicial(1);
    for (const auto& v : VerticesIniciales)
        inicial[0].push_back({*LeerLongitud(v[0]), *LeerLongitud(v[1])});
    PonerVertices(seccion && seccion->Tipo == TipoSeccion::Poligono ? seccion->Vertices : inicial);
    cmbViga_->setCurrentIndex(0);
    txtr_->setText(QStringLiteral("0.1"));
    cmbTipo_->setCurrentIndex(0);
    if (seccion) {
        cmbTipo_->setCurrentIndex(static_cast<int>(seccion->Tipo));
        const DefinicionTipo& d = Definir(seccion->Tipo);
        for (std::size_t i = 0; i < std::min(d.Dimensiones.size(), seccion->Medidas.size()); ++i)
            CampoDimension(d.Tipo, d.Dimensiones[i].Clave)
                ->setText(Texto(TextoMasCorto(seccion->Medidas[i])));
        if (seccion->Tipo == TipoSeccion::Catalogo)
            cmbViga_->setCurrentIndex(std::max(0, cmbViga_->findText(Texto(seccion->Viga))));
        txtr_->setText(seccion->Recubrimiento ? Texto(TextoMasCorto(*seccion->Recubrimiento))
                                              : QString());
    }
    poniendo_ = false;
    lblOrigen_->setText(seccion && !esOrigen
                            ? QStringLiteral("Los campos de la geometría se editaron a mano "
                                             "después de aceptar esta sección: ya no es su "
                                             "origen.")
                            : QString());
    Recalcular();
}

void FrmSeccion::InsertarVertice() {
    const int fila =
        vertices_->currentRow() < 0 ? vertices_->rowCount() : vertices_->currentRow() + 1;
    vertices_->insertRow(fila);
    vertices_->setCurrentCell(fila, 0);
    Recalcular();
}

void FrmSeccion::BorrarVertice() {
    const int fila = vertices_->currentRow();
    if (fila < 0)
        return;
    vertices_->removeRow(fila);
    Recalcular();
}

bool FrmSeccion::eventFilter(QObject* objeto, QEvent* evento) {
    // On the table itself: a cell being edited has its own text box, where the keys edit the text.
    if (objeto == vertices_ && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Insert && tecla->modifiers() == Qt::NoModifier) {
            InsertarVertice();
            return true;
        }
        if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::NoModifier) {
            BorrarVertice();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void EditarSeccion(FrmDatos& datos, DocumentoDiseno& documento) {
    QWidget* ventana = datos.window();
    auto* forma = ventana->findChild<FrmSeccion*>("FrmSeccion", Qt::FindDirectChildrenOnly);
    if (!forma)
        forma = new FrmSeccion(ventana);
    if (forma->isVisible())
        return;
    forma->PonerDescripcion(documento.Seccion(), documento.SeccionEsOrigen());
    const QPointer<QWidget> foco = QApplication::focusWidget();
    QObject::connect(
        forma, &QDialog::finished, &datos,
        [&documento, forma, foco](int resultado) {
            if (resultado == QDialog::Accepted)
                if (const std::optional<DescripcionSeccion> seccion = forma->Descripcion())
                    documento.AceptarSeccion(*seccion);
            // Back where the user was, also where closing a dialog activates no window.
            if (foco) {
                foco->window()->activateWindow();
                foco->setFocus(Qt::OtherFocusReason);
            }
        },
        Qt::SingleShotConnection);
    forma->open();
    // Its keys go to it, also on a platform that activates no dialog by itself.
    forma->activateWindow();
}

} // namespace pretensado
