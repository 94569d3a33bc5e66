# Script mode: installs the build into a scratch prefix, then configures,
# builds and runs the consumer project on that copy alone.
file(REMOVE_RECURSE ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\n${output}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNINGS_AS_ERRORS}
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DKV_SAMPLE_PLUGIN_DIR=${PLUGIN_DIR}
    -DKV_TEST_SUPPORT_DIR=${SUPPORT_DIR})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --parallel 3)
run(${WORK_DIR}/build/installed_copy_test)
