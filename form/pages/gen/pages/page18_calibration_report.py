"""Page 18, calibrationReportPage: tank calibration: the report."""
from kit_b import *  # noqa: F401,F403


def calibration_report_page():
    return page(
        "calibrationReportPage",
        box("groupBox_17", "ОТЧЕТ О ТАРИРОВКЕ", (5, 0, 701, 336),
            button("exportPdfButton", "Выгрузить паспорт (PDF)", (40, 80, 171, 31)),
            label("endCalibrationMsg", "Поздравляем! Процедура тарировки успешно завершена.",
                  (30, 30, 571, 36)),
            button("exportCsvButton", "Выгрузить в CSV (для 1С)", (260, 80, 171, 31)),
            button("abortCalibrationButton", "Сбросить тарировку", (485, 80, 171, 31)),
            check("openPdfAfterSave", (45, 120, 166, 17), "Открыть после сохранения",
                  checked=False)),
        button("endCalibrationButton", "Закрыть мастер", (595, 370, 101, 26)),
    )


INDEX = 18
PAGE = calibration_report_page()

TRANSLATIONS = {
    "ОТЧЕТ О ТАРИРОВКЕ": ("CALIBRATION REPORT", "INFORME DE CALIBRACIÓN"),
    "Выгрузить паспорт (PDF)": ("Export passport (PDF)", "Exportar pasaporte (PDF)"),
    "Поздравляем! Процедура тарировки успешно завершена.": (
        "Congratulations! The calibration has been completed.",
        "¡Enhorabuena! La calibración ha terminado correctamente."),
    "Выгрузить в CSV (для 1С)": ("Export to CSV (for 1C)", "Exportar a CSV (para 1C)"),
    "Сбросить тарировку": ("Reset calibration", "Restablecer calibración"),
    "Открыть после сохранения": ("Open after saving", "Abrir al guardar"),
    "Закрыть мастер": ("Close wizard", "Cerrar asistente"),
}
