# Runs the build step on every build; it compares its inputs with the last run and rewrites the
# generated files only when they changed, so an unchanged front end costs no recompilation.
set(FRONT_END_GENERATED ${CMAKE_BINARY_DIR}/generated)
set(FRONT_END_OUTPUTS
    ${FRONT_END_GENERATED}/front_end_table.cpp
    ${FRONT_END_GENERATED}/front_end_blob.S
    ${FRONT_END_GENERATED}/front_end.blob)

add_custom_target(front_end_embedding
    COMMAND zahlenhain_embed ${ZAHLENHAIN_FRONT_END_DIR} ${CMAKE_SOURCE_DIR}/icons/128x128@2x.png
            ${FRONT_END_GENERATED} ${ZAHLENHAIN_BROTLI_QUALITY}
    BYPRODUCTS ${FRONT_END_OUTPUTS}
    DEPENDS zahlenhain_embed
    COMMENT "Embedding the front-end build"
    VERBATIM)

add_library(front_end_table STATIC ${FRONT_END_GENERATED}/front_end_table.cpp
                                   ${FRONT_END_GENERATED}/front_end_blob.S)
set_source_files_properties(${FRONT_END_GENERATED}/front_end_blob.S PROPERTIES
    OBJECT_DEPENDS ${FRONT_END_GENERATED}/front_end.blob)
target_include_directories(front_end_table PRIVATE src)
target_link_libraries(front_end_table PUBLIC shell_core)
add_dependencies(front_end_table front_end_embedding)
