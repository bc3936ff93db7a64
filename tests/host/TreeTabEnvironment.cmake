set_tests_properties(${host_tree_tab_tests_TESTS} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/TreeTabLeakSuppressions.txt")
