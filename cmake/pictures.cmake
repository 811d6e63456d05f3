# Turns the SVG files of assets/ into a program's resources.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

# Renders assets/<name>.svg to <png>. Further arguments go to rsvg-convert.
function(render_svg name png)
    set(svg ${PROJECT_SOURCE_DIR}/assets/${name}.svg)
    add_custom_command(OUTPUT ${png} DEPENDS ${svg} VERBATIM
        COMMAND ${RSVG_CONVERT} ${ARGN} --output ${png} ${svg})
endfunction()

# Embeds each named picture as a PNG resource of that name. An SVG states its box's size at 96 DPI
# and is rendered at twice that, so that up to 192 DPI the program only ever scales down.
function(embed_pictures target)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/pictures.rc)
    foreach(name IN LISTS ARGN)
        set(png ${CMAKE_CURRENT_BINARY_DIR}/${name}.png)
        render_svg(${name} ${png} --zoom 2)
        string(APPEND lines "${name} RCDATA \"${name}.png\"\n")
        set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${png})
    endforeach()
    file(CONFIGURE OUTPUT ${script} CONTENT "${lines}")
    target_sources(${target} PRIVATE ${script})
endfunction()

# Makes <ico> from assets/icon.svg, in the sizes that Windows asks for.
function(render_icon ico)
    foreach(size 16 24 32 48 256)
        set(png ${CMAKE_CURRENT_BINARY_DIR}/icon${size}.png)
        render_svg(icon ${png} --width ${size} --height ${size})
        list(APPEND pngs ${png})
    endforeach()
    # The largest stays compressed: as a bitmap it would be a quarter of a megabyte.
    list(POP_BACK pngs largest)
    add_custom_command(OUTPUT ${ico} DEPENDS ${pngs} ${largest} VERBATIM
        COMMAND ${ICOTOOL} --create --output ${ico} ${pngs} --raw ${largest})
endfunction()
