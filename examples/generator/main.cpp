// Stores the example toolpaths into the example documents: store_example_toolpaths EXAMPLES.
#include "ExampleToolPaths.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: store_example_toolpaths EXAMPLES_FOLDER\n";
        return 2;
    }
    try {
        examples::storeExampleToolPaths(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "store_example_toolpaths: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
