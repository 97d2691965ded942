#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tables as plain text. There is no quoting, escaping or trimming, and empty values stay.
namespace framework {

struct CSVToken {
    static constexpr std::string_view CSV_LINE_TOKEN = "\r\n";
    static constexpr std::string_view CSV_COLUMN_TOKEN = ",";
};

// The values of one line.
class CSVLineData {
public:
    CSVLineData() = default;
    explicit CSVLineData(std::vector<std::string> datas) : _datas(std::move(datas)) {}

    const std::vector<std::string>& Datas() const { return _datas; }
    int Count() const { return static_cast<int>(_datas.size()); }
    void Clear() { _datas.clear(); }
    void AddData(std::string value) { _datas.push_back(std::move(value)); }
    // Does nothing for a column that the line doesn't have.
    void SetData(int column, std::string value);

private:
    std::vector<std::string> _datas;
};

// The names of a table's columns.
struct CSVHeader {
    std::vector<std::string> Datas;
};

// A table of header lines and data lines, all as wide as the first.
class CSVFile {
public:
    explicit CSVFile(int dataStartLineNumber, std::string_view lineToken = CSVToken::CSV_LINE_TOKEN,
                     std::string_view columnToken = CSVToken::CSV_COLUMN_TOKEN);

    // A final line token ends the last line, and doesn't begin another.
    static std::vector<std::string> SplitLines(std::string_view text, std::string_view lineToken);

    // Appends the text's lines, leaving out those of another width.
    void Parse(std::string_view text);
    // -1 before the first line is parsed.
    int ColumnCount() const { return _columnCount; }

    // Null for an index out of range.
    CSVLineData* GetHeaderAt(int index);
    CSVLineData* GetLineDataAt(int index);
    const std::vector<CSVLineData>& Datas() const { return _lineDatas; }
    void ClearAllData() { _lineDatas.clear(); }
    void AddData(CSVLineData line) { _lineDatas.push_back(std::move(line)); }
    // Throws std::out_of_range.
    void RemoveDataAt(int index);

    std::string GetLineText(const CSVLineData& line) const;
    // Every header ends in the line token; the last data line doesn't.
    std::string ToCSV() const;

private:
    int _dataStartLineNumber;
    std::vector<CSVLineData> _headers;
    std::vector<CSVLineData> _lineDatas;
    std::string _lineToken;
    std::string _columnToken;
    int _columnCount = -1;
};

}  // namespace framework
