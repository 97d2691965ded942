#include "framework/csv/csv_file.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace framework {
namespace {

template <class T>
T* ItemAt(std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

}  // namespace

void CSVLineData::SetData(int column, std::string value) {
    if (std::string* data = ItemAt(_datas, column)) *data = std::move(value);
}

CSVFile::CSVFile(int dataStartLineNumber, std::string_view lineToken, std::string_view columnToken)
    : _dataStartLineNumber(dataStartLineNumber), _lineToken(lineToken), _columnToken(columnToken) {}

std::vector<std::string> CSVFile::SplitLines(std::string_view text, std::string_view lineToken) {
    std::vector<std::string> lines = engine::Split(text, lineToken);
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void CSVFile::Parse(std::string_view text) {
    int number = 0;
    for (const std::string& lineText : SplitLines(text, _lineToken)) {
        std::vector<CSVLineData>& list = number++ < _dataStartLineNumber ? _headers : _lineDatas;
        CSVLineData line{engine::Split(lineText, _columnToken)};
        if (_columnCount == -1) _columnCount = line.Count();
        if (line.Count() == _columnCount) list.push_back(std::move(line));
    }
}

CSVLineData* CSVFile::GetHeaderAt(int index) {
    return ItemAt(_headers, index);
}

CSVLineData* CSVFile::GetLineDataAt(int index) {
    return ItemAt(_lineDatas, index);
}

void CSVFile::RemoveDataAt(int index) {
    if (!GetLineDataAt(index)) throw std::out_of_range(fmt::format("the table has no data line {}", index));
    _lineDatas.erase(_lineDatas.begin() + index);
}

std::string CSVFile::GetLineText(const CSVLineData& line) const {
    return fmt::to_string(fmt::join(line.Datas(), _columnToken));
}

std::string CSVFile::ToCSV() const {
    std::string text;
    for (const CSVLineData& header : _headers) text += GetLineText(header) + _lineToken;
    for (const CSVLineData& line : _lineDatas) {
        if (&line != &_lineDatas.front()) text += _lineToken;
        text += GetLineText(line);
    }
    return text;
}

}  // namespace framework
