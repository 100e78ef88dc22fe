// The numbers of the texts in the string table (resources/strings/*.inc), named once for the
// tables and for every part of the program that asks for a text. The numbers keep their
// values: the legends' control numbers and the help's context numbers are the same numbers.
// The catalogues are keyed by the texts themselves, so a number or a name never reaches a
// translator.
#pragma once

namespace numora {

enum TextNumber : int {
  // Key faces are numbered by their key code (KeyLabelText); the f and g legends follow
  // their own bases (FLegendText, GLegendText).
  kTextFLegendBase = 4200,
  kTextGLegendBase = 4300,

  // The labels over groups of keys (they double as the labels' control numbers).
  kTextBondSection = 5000,
  kTextClearSection = 5001,
  kTextDepreciationSection = 5002,

  // The calculator window.
  kTextCannotRun = 6005,
  kTextBegin = 7006,
  kTextProgramName = 11001,

  // The display's clamp texts: the mantissa and the exponent of a number too large to show.
  kTextClampedMantissa = 11012,
  kTextClampedExponent = 11013,

  // The viewers' and the editors' names, and the END beside BEGIN.
  kTextEnd = 7007,
  kTextEditCashFlowsName = 11018,
  kTextEditRegistersName = 11019,
  kTextStackViewerName = 30001,
  kTextFinRegViewerName = 30002,
  kTextStatViewerName = 30003,

  // Why a save failed: the base plus the reason, which is 1 for a full disk and the system's
  // error number otherwise.
  kTextSaveReasonBase = 10000,
  kTextReasonDiskFull = 10001,
  kTextReasonNoSuchFile = 10002,
  kTextReasonInputOutput = 10005,
  kTextReasonNoSuchAddress = 10006,
  kTextReasonOutOfMemory = 10012,
  kTextReasonAccessDenied = 10013,
  kTextReasonBusy = 10016,
  kTextReasonExists = 10017,
  kTextReasonNoSuchDevice = 10019,
  kTextReasonNotAFolder = 10020,
  kTextReasonIsAFolder = 10021,
  kTextReasonInvalid = 10022,
  kTextReasonTooManyFilesInSystem = 10023,
  kTextReasonTooManyFiles = 10024,
  kTextReasonFileInUse = 10026,
  kTextReasonFileTooLarge = 10027,
  kTextReasonReadOnly = 10030,
  kTextReasonNameTooLong = 10036,
  kTextReasonLinkLoop = 10040,

  // Opening and saving a state file.
  kTextStateFileDamaged = 10009,
  kTextStateFileForeign = 10010,
  kTextStateFileTitle = 10089,
  kTextStateFileSuffix = 10093,
  kTextStateFileCannotWrite = 10094,
  kTextStateFileCannotWriteReason = 10095,
  kTextStateFileKeptCopy = 10096,

  // The weekday names, Sunday first: the first plus the weekday (0 to 6).
  kTextSunday = 12500,
  kTextMonday = 12501,
  kTextTuesday = 12502,
  kTextWednesday = 12503,
  kTextThursday = 12504,
  kTextFriday = 12505,
  kTextSaturday = 12506,

  // The errors the key handlers report; the error number is the text number.
  kTextNotInteger = 15020,
  kTextNotPositive = 15021,
  kTextArgumentOverflow = 15022,
  kTextArgumentUnderflow = 15023,
  kTextBadDate = 15024,
  kTextErrorN = 15025,
  kTextErrorNj = 15026,
  kTextErrorCashFlows = 15027,
  kTextCannotSolveI = 15028,
  kTextCannotSolveIrr = 15029,
  kTextTooManyGroups = 15030,

  // The math faults: the base plus the math library's error type (1 to 7) or the
  // floating-point exception code (127 and up).
  kTextFaultBase = 15500,
  kTextFaultDomain = 15501,
  kTextFaultSingularity = 15502,
  kTextFaultOverflow = 15503,
  kTextFaultUnderflow = 15504,
  kTextFaultTotalLoss = 15505,
  kTextFaultPartialLoss = 15506,
  kTextFaultStackOverflow = 15507,
  kTextFpeIntDivide = 15627,
  kTextFpeInvalid = 15629,
  kTextFpeZeroDivide = 15631,
  kTextFpeOverflow = 15632,
  kTextFpeUnderflow = 15633,
  kTextFpeInexact = 15634,
  kTextFpeStackOverflow = 15635,
  kTextFpeSignal = 15640,
  kTextUnknownError = 15641,
  kTextBadAnnuityData = 30005,
  kTextMathError = 30006,

  // The About dialog.
  kTextAboutCaption = 20000,
  kTextPercentFree = 20004,
  kTextCoprocessorAbsent = 20009,
  kTextCoprocessorPresent = 20010,
  kTextBytes = 20023,

  // Program lines as the display shows them, by the number of keys in the step.
  kTextEmptyProgramLine = 20017,
  kTextOneKeyLine = 20018,
  kTextTwoKeyLine = 20019,
  kTextGotoLine = 20020,
  kTextThreeKeyLine = 20021,

  // The amortization schedule window: printing and copying.
  kTextSchedulePrintingOn = 7000,
  kTextSchedulePrinting = 7001,
  kTextSchedulePrintJob = 7002,
  kTextSchedulePrintingPage = 7003,
  kTextSchedulePrintFailed = 7004,
  kTextScheduleCsv = 7005,
  kTextScheduleCopied = 7016,
  kTextSchedulePage = 7017,

  // The schedule's column headings: a top line and a second line under it.
  kTextSchedulePeriod = 25000,
  kTextSchedulePrincipal = 25001,
  kTextScheduleInterest = 25002,
  kTextSchedulePaymentHeading = 25003,
  kTextScheduleEffective = 25004,
  kTextScheduleBalance = 25005,
  kTextScheduleBalanceHeading = 25006,
  kTextScheduleBlankHeading = 25015,

  // The schedule's summary: the column heads, then the rows in their order on the screen.
  kTextScheduleMonthly = 25007,
  kTextScheduleAnnual = 25008,
  kTextScheduleTerm = 25009,
  kTextScheduleNominalRate = 25010,
  kTextScheduleEffectiveRate = 25011,
  kTextSchedulePayment = 25012,
  kTextScheduleTotalPrincipal = 25013,
  kTextScheduleTotalInterest = 25014,

  // The schedule window's name and its failure for too many periods.
  kTextScheduleWindowName = 30000,
  kTextScheduleTooManyPeriods = 30004,

  // Faces of f and g on a display that cannot tell gold from blue.
  kTextPlainFFace = 30010,
  kTextPlainGFace = 30011,

  // Worded texts for a symbol face without the Greek signs.
  kTextWordedStat = 30012,
  kTextWordedSigmaMinus = 30013,
  kTextWordedSigmaPlus = 30014,

  // Program listings: why an import failed, the reasons, the file dialogs.
  kTextListingLineProblem = 26000,
  kTextListingFileProblem = 26001,
  kTextListingUnreadable = 26002,
  kTextListingNoHeader = 26010,
  kTextListingUnknownVersion = 26011,
  kTextListingUnknownKey = 26012,
  kTextListingUnrecordable = 26013,
  kTextListingTooManySteps = 26014,
  kTextListingOutOfOrder = 26015,
  kTextListingCodesAndNamesDiffer = 26016,
  kTextListingLineTooLong = 26017,
  kTextListingGotoDigits = 26018,
  kTextListingNoStepNumber = 26019,
  kTextNotRegularFile = 26020,  // also the kept tape's
  kTextListingTooLarge = 26021,
  kTextListingDigitByCode = 26022,
  kTextListingExportTitle = 26030,
  kTextListingImportTitle = 26031,
  kTextListingFilter = 26032,
  kTextAllFilesFilter = 26033,

  // The kept paper tape: why a tape file was not read.
  kTextTapeTooLarge = 27001,
  kTextNotATape = 27002,
};

// String-table numbers of a key's face and of its f and g legends.
inline constexpr int KeyLabelText(int code) {
  return code;
}
inline constexpr int FLegendText(int code) {
  return kTextFLegendBase + code;
}
inline constexpr int GLegendText(int code) {
  return kTextGLegendBase + code;
}

}  // namespace numora
