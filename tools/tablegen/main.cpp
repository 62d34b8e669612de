// tablegen: writes the game's table file from its plain-text sources.
//
//   tablegen --output <Table.bytes> <table.tsv>...
//
// Any problem in a source stops it with "<file>:<line>: <problem>" and exit
// status 1, before anything is written; the output is replaced atomically,
// so a failed or interrupted run never leaves a half-written table file.

#include "TableFileBuilder.h"
#include "TableSource.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Arguments {
    std::string output;
    std::vector<std::string> sources;
};

Arguments ParseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--output" && i + 1 < argc) {
            arguments.output = argv[++i];
        } else {
            arguments.sources.push_back(argument);
        }
    }
    if (arguments.output.empty()) throw std::invalid_argument("usage: tablegen --output <Table.bytes> <table.tsv>...");
    return arguments;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.flush();
        if (!file) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, target);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Arguments arguments = ParseArguments(argc, argv);
        std::vector<TableGen::TableSource> sources;
        for (const std::string& path : arguments.sources) sources.push_back({path, ReadWholeFile(path)});
        WriteFileAtomically(arguments.output, TableGen::TableFileBuilder::Build(sources));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tablegen: " << error.what() << '\n';
        return 1;
    }
}
