# Every CSV in data/ becomes a compiled table Tables::<file stem> in the
# library velquor_tables (see scripts/csv_to_cpp.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB VELQUOR_CSV CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.csv)
set(GEN_DIR ${PROJECT_BINARY_DIR}/generated/tables)
file(MAKE_DIRECTORY ${GEN_DIR})
set(VELQUOR_TABLE_SOURCES)
set(DECLS "")
foreach(csv ${VELQUOR_CSV})
  get_filename_component(stem ${csv} NAME_WE)
  set(out ${GEN_DIR}/${stem}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/csv_to_cpp.py ${csv} ${out}
    DEPENDS ${csv} ${PROJECT_SOURCE_DIR}/scripts/csv_to_cpp.py
    COMMENT "Generating table ${stem}")
  list(APPEND VELQUOR_TABLE_SOURCES ${out})
  string(APPEND DECLS "extern const CsvTable ${stem};\n")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/csv_tables.h.in ${GEN_DIR}/csv_tables.h @ONLY)
add_library(velquor_tables STATIC ${VELQUOR_TABLE_SOURCES})
target_include_directories(velquor_tables PUBLIC ${GEN_DIR})
