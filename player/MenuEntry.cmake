# Writes the desktop entry at install time. It names the program by its full path, because the prefix's bin/
# need not be on PATH, where a bare name would find no program.
cmake_path(ABSOLUTE_PATH program_folder BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE program)
cmake_path(APPEND program pibblo)
# Inside the entry's quotes these would need escapes of two kinds; no ordinary folder holds them.
if(program MATCHES "[\"`$\\]")
    message(FATAL_ERROR "The menu entry cannot name ${program}: its folder's name holds \", `, $ or \\.")
endif()
string(REPLACE "%" "%%" program "${program}")
configure_file("${menu_entry_source}" "${menu_entry}" @ONLY)
