/*
 * Reads and writes small CSV texts and compares whole results, line ends included. FirstColumn
 * turns a line into a value and back; CSVMapper applies it either to a parsed CSVFile or straight
 * to a text. The last test generates class sources from a header line.
 */
#include <gmock/gmock.h>

#include "framework/csv/csv_cs_file_creator.h"
#include "framework/csv/csv_mapper.h"

namespace framework {
namespace {

using Texts = std::vector<std::string>;

// A row is its first value; "-" gives nothing, and "#" something that isn't a row.
struct FirstColumn : CSVParser, CSVDataWriter {
    std::any GetData(const Texts& datas) const override {
        if (datas[0] == "-") return {};
        // An int can't be taken as the string that Map asks for, so such a row is left out, as is
        // one with an empty result. For the lines a, - and # one row remains.
        return datas[0] == "#" ? std::any{1} : std::any{datas[0]};
    }
    void SetData(const std::any& data, CSVLineData& line) const override {
        line.AddData(std::any_cast<std::string>(data));
        line.AddData("");
        // Only two values were added, so index 5 lies past the end. The written lines show no
        // trace of it, and nothing is thrown.
        line.SetData(5, "beyond");
    }
};

TEST(CsvTest, EveryLineBelowTheHeadersIsRead) {
    const struct {
        std::string_view text;
        int headers;
        Texts rows;
    } cases[] = {
        {"h\r\na\r\nb\r\n", 1, {"a", "b"}},
        {"h\r\na\r\nb", 1, {"a", "b"}},
        {"h\r\nh\r\na\r\nb\r\nc", 2, {"a", "b", "c"}},
        {"a\r\n\r\n", 0, {"a", ""}},
        {"a\r\n-\r\n#", 0, {"a"}},
        {"h", 3, {}},
        {"", 0, {}},
    };
    // Both ways of mapping must agree. An empty line inside the text is a row, but the line break
    // at the very end doesn't start another one.
    for (const auto& [text, headers, rows] : cases) {
        CSVFile file{headers};
        file.Parse(text);
        EXPECT_EQ(CSVMapper::Map<std::string>(FirstColumn{}, file), rows) << text;
        EXPECT_EQ(CSVMapper::Map<std::string>(FirstColumn{}, text, headers), rows) << text;
    }
}

TEST(CsvTest, AFileKeepsOnlyLinesAsWideAsItsHeaderAndWritesThemBack) {
    constexpr std::string_view kText = "key,price\r\na,\r\nb\r\nc,1,2\r\nd,4\r\n";
    CSVFile file{1};
    file.Parse(kText);
    EXPECT_EQ(file.ToCSV(), "key,price\r\na,\r\nd,4");
    // Mapping the text directly doesn't compare widths, so the rows b and c are still there.
    EXPECT_EQ(CSVMapper::Map<std::string>(FirstColumn{}, kText, 1).size(), 4u);
    // Two rows were kept, so the valid indices are 0 and 1.
    EXPECT_THROW(file.RemoveDataAt(2), std::out_of_range);

    CSVMapper::ToCSV(FirstColumn{}, file, Texts{"x"});
    // Writing into a file replaces its rows and leaves its header.
    EXPECT_EQ(file.ToCSV(), "key,price\r\nx,");
    EXPECT_EQ(CSVMapper::ToCSV(FirstColumn{}, Texts{"x", "y"}, "|", ";").ToCSV(), "x;|y;");
}

TEST(CsvTest, ClassesAreGeneratedFromTheHeader) {
    CSVFile file{1};
    file.Parse("key,price");
    EXPECT_EQ(CSVCSFileCreator::CreateDataClassFile("Item", *file.GetHeaderAt(0)).SourceCode,
              "public class Item\n{\n\tpublic string key;\n\tpublic string price;\n}\n");
    const CSVCSFileData parser = CSVCSFileCreator::CreateParserClassFile("Item", file);
    EXPECT_EQ(parser.ClassName, "ItemParser");
    // The index in datas is the position of the column: price is second and gets 1.
    EXPECT_THAT(parser.SourceCode,
                testing::EndsWith("\t\tdata.price = datas[1];\n\t\treturn data;\n\t}\n}\n"));
}

}  // namespace
}  // namespace framework
