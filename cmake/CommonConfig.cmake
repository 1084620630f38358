# Settings shared by every target of the project.
add_library(lumetta_common INTERFACE)
target_compile_features(lumetta_common INTERFACE cxx_std_20)
target_compile_options(lumetta_common INTERFACE -Wall -Wextra)
target_compile_definitions(lumetta_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS)

if(LUMETTA_ASAN)
    target_compile_options(lumetta_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(lumetta_common INTERFACE -fsanitize=address,undefined)
endif()
if(LUMETTA_TSAN)
    target_compile_options(lumetta_common INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(lumetta_common INTERFACE -fsanitize=thread)
endif()
if(LUMETTA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "LUMETTA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
    endif()
    # Everything is instrumented for the fuzzer's coverage; only the fuzz targets link its main.
    # Undefined behaviour stops the run, so the fuzzer reports it as a finding.
    target_compile_options(lumetta_common INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(lumetta_common INTERFACE -fsanitize=address,undefined)
endif()
