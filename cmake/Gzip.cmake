# Compresses a file as Debian wants its documentation: the best compression, and no name or
# time stamp in the header, so that the same input always gives the same bytes.
# cmake -DINPUT=<file> -DOUTPUT=<file.gz> -P Gzip.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND gzip -9 -n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip ${INPUT}: ${failed}")
endif()
