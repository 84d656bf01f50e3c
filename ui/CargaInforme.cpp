// The report's module found and loaded on first use (see ModuloInforme.h).
#include "ModuloInforme.h"

#include "generado/VersionPretensado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>
#include <cstring>

namespace pretensado {

namespace {

// Where the module is looked for, in this order.
QStringList Carpetas() {
    QStringList carpetas;
    const QString pedida = qEnvironmentVariable("PRETENSADO_MODULOS");
    if (!pedida.isEmpty())
        carpetas << pedida;
    const QDir programa(QCoreApplication::applicationDirPath());
    // In the build tree the module sits beside the program; installed, in the program's own
    // folder of the libraries (PRETENSADO_MODULOS_INSTALADOS, relative to the programs' folder).
    carpetas << programa.path()
             << QDir::cleanPath(programa.filePath(QStringLiteral(PRETENSADO_MODULOS_INSTALADOS)));
    return carpetas;
}

Esperado<ModuloInforme*> Cargar() {
    const QStringList carpetas = Carpetas();
    for (const QString& carpeta : carpetas) {
        const QString ruta = QDir(carpeta).filePath(QString::fromLatin1(ArchivoModuloInforme));
        if (!QFileInfo::exists(ruta))
            continue;
        // The application owns the loader; the module stays loaded until the program ends.
        auto* cargador = new QPluginLoader(ruta, QCoreApplication::instance());
        auto* modulo = qobject_cast<ModuloInforme*>(cargador->instance());
        if (modulo == nullptr)
            return Fallo{"No se ha podido cargar el módulo de informes " + ruta.toStdString() +
                             ". Reinstale el programa. (El sistema dice: " +
                             cargador->errorString().toStdString() + ")",
                         {}};
        if (std::strcmp(modulo->Version(), VersionPretensado) != 0)
            return Fallo{"El módulo de informes " + ruta.toStdString() + " es de la versión " +
                             modulo->Version() + " y el programa de la " + VersionPretensado +
                             ". Reinstale el programa.",
                         {}};
        return modulo;
    }
    return Fallo{"Falta el módulo de informes (" + std::string(ArchivoModuloInforme) +
                     "), que no está en " + carpetas.join(QStringLiteral(", ")).toStdString() +
                     ". Sin él no se puede exportar el informe, imprimir, copiar los resultados ni "
                     "copiar o guardar el diagrama. Reinstale el programa.",
                 {}};
}

} // namespace

Esperado<ModuloInforme*> ModuloDeInforme() {
    // Tried once: the folders do not change while the program runs.
    static const Esperado<ModuloInforme*> modulo = Cargar();
    return modulo;
}

} // namespace pretensado
