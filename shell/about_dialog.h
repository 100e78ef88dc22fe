// The About dialog ABOUT: the program's icon, title and version and four figures of this
// machine (floating-point unit, free memory, free disk space, free system resources).
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

namespace numora {

// "13.046.272 Bytes" for 13046272 with '.' between groups of three.
std::string FreeMemoryText(std::optional<std::uint64_t> bytes, char thousandsSep);
// "62% Livre".
std::string PercentFreeText(std::optional<int> percent);
// The folder whose file system the disk figure describes: the configuration folder, or the
// nearest folder above it that exists (before the first save it may not).
QString DiskFigureFolder();

class AboutDialog final : public QDialog {
 public:
  AboutDialog(char thousandsSep, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FillTexts(char thousandsSep);
  void UseBoldFont();
  void FitColumns();
};

}  // namespace numora
