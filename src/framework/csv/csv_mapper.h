#pragma once

#include <any>
#include <optional>

#include "engine/core/text.h"
#include "framework/csv/csv_file.h"

namespace framework {

// Makes a row object from the values of a line.
class CSVParser {
public:
    virtual ~CSVParser() = default;

    // An empty result leaves the line out.
    virtual std::any GetData(const std::vector<std::string>& datas) const = 0;
};

// Fills a line from a row object.
class CSVDataWriter {
public:
    virtual ~CSVDataWriter() = default;

    virtual void SetData(const std::any& data, CSVLineData& lineData) const = 0;
};

// Turns tables into lists of row objects, and back. A parser's error reaches the caller.
class CSVMapper {
public:
    // None unless the parser gives a T.
    template <class T>
    static std::optional<T> MapObject(const CSVParser& parser, const std::vector<std::string>& datas) {
        std::any row = parser.GetData(datas);
        if (T* match = std::any_cast<T>(&row)) return std::move(*match);
        return std::nullopt;
    }

    template <class T>
    static std::vector<T> Map(const CSVParser& parser, const CSVFile& file) {
        std::vector<T> rows;
        for (const CSVLineData& line : file.Datas()) {
            if (std::optional<T> row = MapObject<T>(parser, line.Datas())) rows.push_back(std::move(*row));
        }
        return rows;
    }
    // Here the lines may differ in width.
    template <class T>
    static std::vector<T> Map(const CSVParser& parser, std::string_view text, int dataStartLine,
                              std::string_view lineToken = CSVToken::CSV_LINE_TOKEN,
                              std::string_view columnToken = CSVToken::CSV_COLUMN_TOKEN) {
        CSVFile file{0};
        int number = 0;
        for (const std::string& line : CSVFile::SplitLines(text, lineToken)) {
            if (number++ >= dataStartLine) file.AddData(CSVLineData{GetLineDatas(line, columnToken)});
        }
        return Map<T>(parser, file);
    }

    // Replaces the file's data lines.
    template <class T>
    static void ToCSV(const CSVDataWriter& writer, CSVFile& file, const std::vector<T>& rows) {
        file.ClearAllData();
        for (const T& row : rows) {
            CSVLineData line;
            writer.SetData(row, line);
            file.AddData(std::move(line));
        }
    }
    template <class T>
    static CSVFile ToCSV(const CSVDataWriter& writer, const std::vector<T>& rows, std::string_view lineToken,
                         std::string_view columnToken) {
        CSVFile file{0, lineToken, columnToken};
        ToCSV(writer, file, rows);
        return file;
    }

    static std::vector<std::string> GetLineDatas(std::string_view line, std::string_view columnToken) {
        return engine::Split(line, columnToken);
    }
};

}  // namespace framework
