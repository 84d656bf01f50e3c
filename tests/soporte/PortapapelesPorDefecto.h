// The results on the clipboard for the data form's defaults, line by line: name, value, unit.
#pragma once

namespace pretensado::prueba {

inline constexpr char PortapapelesPorDefecto[] = "M1\t900\tKN·m\n"
                                                 "Mk,frec\t1750\tKN·m\n"
                                                 "fck\t40\tMPa\n"
                                                 "Día j para tesar\t8\tdías\n"
                                                 "Cemento\tEndurecimiento rápido\t\n"
                                                 "fck,j\t30,48\tMPa\n"
                                                 "vsup\t0,6\tm\n"
                                                 "vinf\t0,6\tm\n"
                                                 "csup\t0,199\tm\n"
                                                 "cinf\t0,199\tm\n"
                                                 "Inerc.\t0,086\tm⁴\n"
                                                 "e0\t0,5\tm\n"
                                                 "fctk\t2,456\tMPa\n"
                                                 "Factor en vacío\t1,1\t\n"
                                                 "Factor en servicio\t0,9\t\n"
                                                 "Pmáx\t2718,21\tKN\n"
                                                 "Pmín\t2222,14\tKN\n"
                                                 "Incr.\t496,07\tKN\n"
                                                 "Incr. relativo\t18,25\t%\n"
                                                 "P1_2\t5987,39\tKN\n"
                                                 "e1_2\t0,336\tm\n"
                                                 "P2_3\t12761,16\tKN\n"
                                                 "e2_3\t0,052\tm\n"
                                                 "P1_4\t1846,97\tKN\n"
                                                 "e1_4\t0,642\tm\n"
                                                 "e en Pmín\t0,5 … 0,5\tm\n"
                                                 "e en Pmáx\t0,372 … 0,5\tm\n"
                                                 "Cordones Y1860S7 15,2 mm\t12\t\n"
                                                 "σ en Pmín\t1322,7\tMPa\n"
                                                 "σ en Pmáx\t1391,28 (límite)\tMPa\n";

} // namespace pretensado::prueba
