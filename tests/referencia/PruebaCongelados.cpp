// The calculation against its frozen records (tests/soporte/datos/calculos.tsv): for each stored
// design, the strength on the tensioning day, the warning, the failure and its control, the eight
// result texts and the cursor read-out are the texts stored with it.
#include "tests/soporte/CalculosCongelados.h"

#include <gtest/gtest.h>

namespace pretensado::prueba {
namespace {

TEST(CalculosCongelados, MismosTextos) {
    const auto registros = LeerCongelados(ArchivoCongelados());
    ASSERT_TRUE(registros) << registros.error().Mensaje;
    ASSERT_FALSE(registros->empty());
    int distintos = 0;
    for (const RegistroCongelado& r : *registros) {
        const std::string diferencias = Diferencias(r.salidas, CalcularCongelado(r.diseno));
        if (diferencias.empty())
            continue;
        ADD_FAILURE() << DescribirDiseno(r.diseno) << "\n" << diferencias;
        if (++distintos == 20)
            FAIL() << "20 registros distintos: no se comparan los demás";
    }
}

} // namespace
} // namespace pretensado::prueba
