// The one whole-file write of every writer: through symbolic links it replaces the target and
// keeps the link, it keeps the permission bits of the file it replaces, and its failures name
// the file and the cause; a read-only file is not replaced.
#include "ImprimirQt.h"
#include "archivo/EscribirArchivo.h"
#include "tests/soporte/SinPrivilegios.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pretensado {
namespace {

QByteArray LeerBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se puede leer)");
}

class Escribir : public testing::Test {
protected:
    QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    // Every name in the folder and its subfolder, hidden ones too (the temporary files').
    QStringList Contenido() const {
        QStringList nombres;
        for (const QString& sub : {QString("."), QString("sub")})
            for (const QString& n : QDir(Ruta(sub)).entryList(
                     QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System))
                nombres << (sub == "." ? n : sub + '/' + n);
        nombres.sort();
        return nombres;
    }
    void SetUp() override { ASSERT_TRUE(QDir(carpeta_.path()).mkdir("sub")); }

    QTemporaryDir carpeta_;
};

mode_t Modo(const QString& ruta) {
    struct stat estado {};
    return stat(QFile::encodeName(ruta).constData(), &estado) == 0 ? estado.st_mode & 07777
                                                                   : mode_t(-1);
}

struct CasoEnlace {
    const char* nombre;
    // Links to make: name, then what it points to.
    std::vector<std::pair<QString, QString>> enlaces;
    QString escrito; // the path written to
    QString destino; // the file that must get the bytes
};

TEST_F(Escribir, PorUnEnlaceSeReemplazaSuDestinoYElEnlaceQueda) {
    const std::vector<CasoEnlace> casos = {
        {"relativo", {{"enlace", "sub/viga"}}, "enlace", "sub/viga"},
        {"absoluto", {{"enlace", "ABS/sub/viga"}}, "enlace", "sub/viga"},
        {"desde la subcarpeta", {{"sub/enlace", "../viga"}}, "sub/enlace", "viga"},
        {"cadena de dos", {{"enlace", "sub/otro"}, {"sub/otro", "viga"}}, "enlace", "sub/viga"},
        {"destino que aún no existe", {{"enlace", "sub/nueva"}}, "enlace", "sub/nueva"},
    };
    for (const CasoEnlace& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QDir(Ruta("sub")).removeRecursively();
        ASSERT_TRUE(QDir(carpeta_.path()).mkdir("sub"));
        QFile::remove(Ruta("enlace"));
        QFile::remove(Ruta("viga"));
        ASSERT_TRUE(QFile(Ruta("viga")).open(QIODevice::WriteOnly));
        ASSERT_TRUE(QFile(Ruta("sub/viga")).open(QIODevice::WriteOnly));
        QStringList antes = Contenido();
        for (const auto& [enlace, objetivo] : caso.enlaces) {
            QString texto = objetivo;
            texto.replace("ABS", carpeta_.path());
            ASSERT_EQ(symlink(QFile::encodeName(texto).constData(),
                              QFile::encodeName(Ruta(enlace)).constData()),
                      0);
            antes << enlace;
        }
        if (!antes.contains(caso.destino))
            antes << caso.destino;
        antes.sort();

        ASSERT_EQ(EscribirArchivo(Ruta(caso.escrito), "nuevo", "el diseño"), std::nullopt);
        EXPECT_EQ(LeerBytes(Ruta(caso.destino)), "nuevo");
        for (const auto& [enlace, objetivo] : caso.enlaces)
            EXPECT_TRUE(QFileInfo(Ruta(enlace)).isSymLink()) << enlace.toStdString();
        EXPECT_EQ(Contenido(), antes);
    }
}

TEST_F(Escribir, UnArchivoQueExistiaConservaSusPermisos) {
    for (const mode_t modo : {mode_t(0640), mode_t(0604), mode_t(0600), mode_t(0755)}) {
        SCOPED_TRACE(modo);
        const QString ruta = Ruta("viga");
        ASSERT_TRUE(QFile(ruta).open(QIODevice::WriteOnly));
        ASSERT_EQ(chmod(QFile::encodeName(ruta).constData(), modo), 0);
        ASSERT_EQ(EscribirArchivo(ruta, "nuevo", "el diseño"), std::nullopt);
        EXPECT_EQ(Modo(ruta), modo);
        EXPECT_EQ(LeerBytes(ruta), "nuevo");
    }
}

TEST_F(Escribir, UnArchivoNuevoTieneLosPermisosDeLaUmask) {
    const mode_t anterior = umask(027);
    const auto fallo = EscribirArchivo(Ruta("nueva"), "nuevo", "el diseño");
    umask(anterior);
    ASSERT_EQ(fallo, std::nullopt);
    EXPECT_EQ(Modo(Ruta("nueva")), mode_t(0640));
}

TEST_F(Escribir, LosFallosNombranElArchivoYLaCausa) {
    ASSERT_EQ(symlink("bucle", QFile::encodeName(Ruta("bucle")).constData()), 0);
    ASSERT_TRUE(QFile(Ruta("archivo")).open(QIODevice::WriteOnly));
    const std::pair<const char*, const char*> casos[] = {
        {"no-existe/viga.pretensado",
         "No se ha podido escribir el diseño «viga.pretensado»: la carpeta o el archivo no existe; "
         "si el archivo ya existía, sigue como estaba."},
        {"archivo/viga.pretensado",
         "No se ha podido escribir el diseño «viga.pretensado»: una parte de la ruta no es una "
         "carpeta; si el archivo ya existía, sigue como estaba."},
        {"sub", "No se ha podido escribir el diseño «sub»: es una carpeta; si el archivo ya "
                "existía, sigue como estaba."},
        {"bucle", "No se ha podido escribir el diseño «bucle»: la ruta tiene demasiados enlaces "
                  "simbólicos; si el archivo ya existía, sigue como estaba."},
    };
    const QStringList antes = Contenido();
    for (const auto& [ruta, mensaje] : casos) {
        const auto fallo = EscribirArchivo(Ruta(ruta), "nuevo", "el diseño");
        ASSERT_TRUE(fallo) << ruta;
        EXPECT_EQ(fallo->Mensaje, mensaje);
    }
    EXPECT_EQ(Contenido(), antes);
}

TEST_F(Escribir, UnArchivoDeSoloLecturaNoSeReemplaza) {
    const QString ruta = Ruta("viga");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("antes"), 5);
    }
    ASSERT_EQ(chmod(QFile::encodeName(ruta).constData(), 0444), 0);
    // The folder is open to everyone: only the file's own bits refuse the write, also as root.
    ASSERT_EQ(chmod(QFile::encodeName(Ruta("")).constData(), 0777), 0);
    std::optional<prueba::SinPrivilegios> sinPrivilegios(std::in_place);
    if (!sinPrivilegios->Error().empty())
        GTEST_SKIP() << "root no puede pasar a ser nobody: " << sinPrivilegios->Error();
    const auto fallo = EscribirArchivo(ruta, "nuevo", "el diseño");
    sinPrivilegios.reset();
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->Mensaje, "No se ha podido escribir el diseño «viga»: no hay permiso; si el "
                              "archivo ya existía, sigue como estaba.");
    EXPECT_EQ(LeerBytes(ruta), "antes");
    EXPECT_EQ(Contenido(), QStringList({"sub", "viga"}));
}

} // namespace
} // namespace pretensado
