#include "framework/csv/csv_cs_file_creator.h"

#include <stdexcept>

#include <fmt/format.h>

namespace framework {

CSVCSFileData CSVCSFileCreator::CreateDataClassFile(const std::string& className, const CSVLineData& header) {
    std::string code = fmt::format("public class {}\n{{\n", className);
    for (const std::string& column : header.Datas()) code += fmt::format("\tpublic string {};\n", column);
    return {className, code + "}\n"};
}

CSVCSFileData CSVCSFileCreator::CreateParserClassFile(const std::string& className, CSVFile& file) {
    const CSVLineData* header = file.GetHeaderAt(0);
    if (!header) throw std::invalid_argument("a parser needs a table with a header");

    const std::string parserName = className + "Parser";
    std::string code = fmt::format(
        "public class {0}:CSVParser\n"
        "{{\n"
        "\tpublic override object GetData(List<string> datas)\n"
        "\t{{\n"
        "\t\t{1} data = new {1}();\n",
        parserName, className);
    for (int i = 0; i < header->Count(); ++i)
        code += fmt::format("\t\tdata.{} = datas[{}];\n", header->Datas()[i], i);
    return {parserName, code + "\t\treturn data;\n\t}\n}\n"};
}

}  // namespace framework
