# lumetta_version_resource(TARGET DESCRIPTION [VERSION v])
# Generates a version-information block from a description file and links it into TARGET,
# in a section of its own, where the version reader finds it.
function(lumetta_version_resource target desc)
    cmake_parse_arguments(ARG "" "VERSION" "" ${ARGN})
    if(NOT ARG_VERSION)
        set(ARG_VERSION ${PROJECT_VERSION})
    endif()
    get_filename_component(descAbs ${desc} ABSOLUTE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_versioninfo.c)
    add_custom_command(
        OUTPUT ${out}
        COMMAND versiongen --desc ${descAbs} --version ${ARG_VERSION} --out ${out}
        DEPENDS versiongen ${descAbs}
        COMMENT "Generating version resource of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()
