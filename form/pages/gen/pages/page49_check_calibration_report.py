"""Page 49, checkCalibrationReportPage: the spill wizard: the report."""
from kit_d import *  # noqa: F401,F403


def check_calibration_report_page():
    return page(
        "checkCalibrationReportPage",
        group("groupBox_43", "ОТЧЕТ О ПРОЛИВЕ", (5, 0, 701, 336),
              button("exportSpillPdfButton", "Выгрузить паспорт (PDF)", (40, 80, 171, 31)),
              label("endCalibrationMsg_2", "Поздравляем! Процедура пролива успешно завершена.",
                    (30, 30, 571, 36)),
              button("exportSpillCsvButton", "Выгрузить в CSV (для 1С)", (260, 80, 171, 31)),
              button("abortCheckCalibrationSpillButton", "Сбросить пролив", (485, 80, 171, 31)),
              W("QCheckBox", "openSpillPdfAfterSave", (45, 120, 166, 17),
                text="Открыть после сохранения", checked=False)),
        button("endCheckCalibrationSpillButton", "Закрыть мастер", (595, 370, 101, 26)),
    )


INDEX = 49
PAGE = check_calibration_report_page()

TRANSLATIONS = {
    "ОТЧЕТ О ПРОЛИВЕ": ("SPILL REPORT", "INFORME DE VERTIDO"),
    "Выгрузить паспорт (PDF)": ("Export passport (PDF)", "Exportar pasaporte (PDF)"),
    "Поздравляем! Процедура пролива успешно завершена.": (
        "Congratulations! The spill check has been completed.",
        "¡Enhorabuena! La prueba de vertido ha terminado correctamente."),
    "Выгрузить в CSV (для 1С)": ("Export to CSV (for 1C)", "Exportar a CSV (para 1C)"),
    "Сбросить пролив": ("Discard spill", "Descartar vertido"),
    "Открыть после сохранения": ("Open after saving", "Abrir al guardar"),
    "Закрыть мастер": ("Close wizard", "Cerrar asistente"),
}
