set_tests_properties(${addin_object_tests_TESTS} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../treeTab/LeakSuppressions.txt")
