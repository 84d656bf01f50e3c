# Run after a Qt Test program is built: lists its test functions with -functions and writes one
# ctest test for each, which runs that function alone within LIMITE seconds. Takes PROGRAMA,
# PREFIJO, ENTORNO, LIMITE, SALIDA, MODULOS (the report module's folder, or empty), and
# LANZADOR: the command (its words separated by "|") that runs the program, or empty.
set(ENV{QT_QPA_PLATFORM} offscreen)
if(MODULOS)
    list(APPEND ENTORNO "PRETENSADO_MODULOS=${MODULOS}")
endif()
execute_process(COMMAND "${PROGRAMA}" -functions
                OUTPUT_VARIABLE salida ERROR_VARIABLE errores RESULT_VARIABLE resultado
                TIMEOUT 30)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "${PROGRAMA} -functions: ${resultado}\n${errores}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" funciones "${salida}")
if(NOT funciones)
    message(FATAL_ERROR "${PROGRAMA} -functions no lista ninguna función:\n${salida}${errores}")
endif()
set(lanzar "")
if(LANZADOR)
    string(REPLACE "|" ";" palabras "${LANZADOR}")
    foreach(palabra IN LISTS palabras)
        string(APPEND lanzar "[==[${palabra}]==] ")
    endforeach()
endif()
string(REPLACE "|" ";" ENTORNO "${ENTORNO}")
set(texto "")
foreach(funcion IN LISTS funciones)
    string(REPLACE "()" "" funcion "${funcion}")
    string(APPEND texto "add_test([==[${PREFIJO}.${funcion}]==] ${lanzar}[==[${PROGRAMA}]==] ${funcion})\n"
           "set_tests_properties([==[${PREFIJO}.${funcion}]==] PROPERTIES ENVIRONMENT "
           "[==[${ENTORNO}]==] TIMEOUT ${LIMITE})\n")
endforeach()
file(WRITE "${SALIDA}" "${texto}")
