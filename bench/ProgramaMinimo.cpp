// The yardstick of the program's start-up and memory: a bare multiple-document window with one
// child form of ten labelled fields, that ends after its first frame by the program's own rule.
#include "ui/SalirAlPintar.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    ventana.setWindowTitle("Programa mínimo");
    auto* area = new QMdiArea;
    ventana.setCentralWidget(area);
    auto* formulario = new QWidget;
    auto* campos = new QFormLayout(formulario);
    for (int i = 1; i <= 10; ++i)
        campos->addRow(new QLabel(QString("Campo %1").arg(i)), new QLineEdit("0.5"));
    QMdiSubWindow* hija = area->addSubWindow(formulario);
    hija->setWindowTitle("Datos");
    hija->show();
    ventana.resize(1024, 700);
    pretensado::SalirAlPintar salir(ventana);
    salir.InstalarSiSePide();
    ventana.show();
    return aplicacion.exec();
}
