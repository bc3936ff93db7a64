set_tests_properties(${e2e_tests_TESTS} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../treeTab/LeakSuppressions.txt:print_suppressions=0")
