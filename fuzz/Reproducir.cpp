// Replays stored fuzz inputs through a target, so that the g++ build runs the corpus under ctest
// without libFuzzer. Arguments are files or folders of files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);

namespace {

void Reproducir(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(entrada)),
                                  std::istreambuf_iterator<char>());
    // A copy of exactly the file's size, so that the address sanitizer sees every overrun.
    std::vector<std::uint8_t> copia(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(copia.data(), copia.size());
}

} // namespace

int main(int argc, char** argv) {
    int reproducidos = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path ruta(argv[i]);
        if (std::filesystem::is_directory(ruta)) {
            std::vector<std::filesystem::path> archivos;
            for (const auto& e : std::filesystem::directory_iterator(ruta))
                if (e.is_regular_file())
                    archivos.push_back(e.path());
            std::sort(archivos.begin(), archivos.end());
            for (const auto& a : archivos) {
                Reproducir(a);
                ++reproducidos;
            }
        } else {
            Reproducir(ruta);
            ++reproducidos;
        }
    }
    std::printf("%d entradas reproducidas\n", reproducidos);
    // An empty corpus is a mistake in the test set-up, not a pass.
    return reproducidos > 0 ? 0 : 1;
}
