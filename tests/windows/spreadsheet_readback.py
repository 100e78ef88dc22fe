#!/usr/bin/env python3
"""The schedule's spreadsheet files as another program reads them: the CSVs through Python's
csv module with each dialect, the XLSX through openpyxl. Run as: spreadsheet_readback.py NUMORA"""
import csv
import io
import os
import subprocess
import sys
import tempfile
import unittest

import openpyxl

NUMORA = sys.argv.pop(1) if len(sys.argv) > 1 else "numora"
SAC_LOAN = "120 n 1 i 120000 PV 0 FV"
HEADING = ["Período", "Saldo Efetivo", "Pagamento Principal", "Pagamento Juros", "Pagamento",
           "Saldo"]


def numora(keys, *schedule):
    run = subprocess.run([NUMORA, "--keys", keys, "--schedule", *schedule], capture_output=True,
                         check=True)
    return run.stdout


def periods(rows):
    """The rows after the heading row."""
    start = next(k for k, row in enumerate(rows) if row[:len(HEADING)] == HEADING)
    return start, rows[start + 1:]


class CsvDialects(unittest.TestCase):
    def read(self, data, delimiter, decimal):
        rows = list(csv.reader(io.StringIO(data, newline=""), delimiter=delimiter))
        start, body = periods(rows)
        numbers = [[float(v.replace(decimal, ".")) for v in row] for row in body]
        return rows, numbers

    def test_rfc4180_and_portuguese_hold_the_same_numbers(self):
        rfc = numora(SAC_LOAN, "csv-rfc", "--sac")
        br = numora(SAC_LOAN, "csv-br", "--sac")
        self.assertFalse(rfc.startswith(b"\xef\xbb\xbf"))
        self.assertTrue(br.startswith(b"\xef\xbb\xbf"))
        for data in (rfc, br):
            self.assertEqual(data.count(b"\n"), data.count(b"\r\n"), "every line ends in CRLF")
        _, a = self.read(rfc.decode("utf-8"), ",", ".")
        rows, b = self.read(br.decode("utf-8-sig"), ";", ",")
        self.assertEqual(rows[0][:2], ["Sistema", "Amortização constante (SAC)"])
        self.assertEqual(len(a), 120)
        self.assertEqual(a, b)
        for k, (period, before, principal, interest, payment, after) in enumerate(a, start=1):
            self.assertEqual(period, k)
            self.assertAlmostEqual(before, 120000 - 1000 * (k - 1), places=6)
            self.assertAlmostEqual(principal, -1000, places=6)
            self.assertAlmostEqual(interest, -0.01 * before, places=6)
            self.assertAlmostEqual(payment, principal + interest, places=6)
            self.assertAlmostEqual(after, before - 1000, places=6)

    def test_full_digits_agree_with_the_clipboard_csv(self):
        loan = "36 n 1.25 i 15000 PV 0 FV"
        _, full = self.read(numora(loan, "csv-rfc").decode("utf-8"), ",", ".")
        clip = [row for row in csv.reader(io.StringIO(numora(loan, "csv").decode("utf-8")))
                if row and row[0].isdigit()]
        self.assertEqual(len(clip), 36)
        for mine, theirs in zip(full, clip):
            for a, b in zip([mine[0], mine[1], mine[2], mine[3], mine[5]], theirs):
                self.assertAlmostEqual(a, float(b), delta=abs(a) * 1e-5 + 1e-9)
            self.assertTrue(any(len(repr(v)) > 9 for v in mine[1:]), "more than %LG's 6 digits")


class CentsAndExtras(unittest.TestCase):
    def test_cents_are_exact_decimals_and_the_extra_column_balances_the_loan(self):
        data = numora("48 n 1.2 i 40000 PV 0 FV", "csv-br", "--cents", "--extra",
                      "10:3000,20:2500.05").decode("utf-8-sig")
        rows = list(csv.reader(io.StringIO(data, newline=""), delimiter=";"))
        start, body = periods(rows)
        self.assertEqual(rows[start][6], "Amortizações extraordinárias")
        balance = 40000.0
        for row in body:
            for field in row[1:]:
                self.assertRegex(field, r"^-?\d+,\d\d$")
            before, principal, interest, payment, after, extra = (
                float(v.replace(",", ".")) for v in row[1:])
            self.assertAlmostEqual(before, balance, places=6)
            self.assertAlmostEqual(after, before + principal + extra, places=6)
            balance = after
        self.assertEqual(body[-1][5], "0,00")
        self.assertEqual(body[19][6], "-2500,05")


class Xlsx(unittest.TestCase):
    def workbook(self, keys, *flags):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "esquema.xlsx")
            self.assertEqual(numora(keys, "xlsx", path, *flags), b"")
            self.assertEqual(os.listdir(folder), ["esquema.xlsx"], "no temporary left behind")
            return openpyxl.load_workbook(path).active

    def test_numbers_are_numbers_in_the_money_format_under_a_frozen_heading(self):
        ws = self.workbook(SAC_LOAN, "--sac")
        rows = [[c for c in row] for row in ws.iter_rows()]
        start, body = periods([[c.value for c in row] for row in rows])
        self.assertEqual(ws.freeze_panes, "A%d" % (start + 2))
        self.assertEqual(len(body), 120)
        for k, row in enumerate(rows[start + 1:], start=1):
            self.assertEqual(row[0].value, k)
            for cell in row[1:6]:
                self.assertIsInstance(cell.value, (int, float))
                self.assertEqual(cell.number_format, "#,##0.00")
            self.assertAlmostEqual(row[3].value, -0.01 * (120000 - 1000 * (k - 1)), places=6)
        top = {row[0].value: row[1] for row in rows[:start] if row[0].value}
        self.assertEqual(top["PV"].value, 120000)
        self.assertEqual(top["PV"].number_format, "#,##0.00")
        self.assertEqual(top["i"].number_format, "0.0000%")
        self.assertAlmostEqual(top["i"].value, 0.01)
        panel = {row[3].value: row[4:6] for row in rows[:start] if row[3].value}
        self.assertEqual([c.value for c in panel["Pagamento (1º / último)"]], [-2200, -1010])
        self.assertEqual(panel["Total de Juros"][0].value, -72600)

    def test_columns_are_as_wide_as_their_texts(self):
        ws = self.workbook("360 n 0.5 i 250000 PV 0 FV")
        for column in ws.iter_cols():
            letter = column[0].column_letter
            texts = [str(c.value) for c in column if isinstance(c.value, str)]
            widest = max((len(t) for t in texts), default=0)
            self.assertGreaterEqual(ws.column_dimensions[letter].width, widest, letter)
        self.assertEqual(ws.cell(1, 2).value, "Prestações iguais (Price)")


if __name__ == "__main__":
    unittest.main()
