"""Page 44, systemInfoPage: the service wizard: system information."""
from kit_d import *  # noqa: F401,F403


def system_info_page():
    return page(
        "systemInfoPage",
        group("groupBox_26", "Сведения о системе", (5, 0, 701, 396),
              report_table("sysInfoTableWidget", (5, 25, 696, 336),
                           ["Параметр", "Результат", "Примечание", "Рекомендации"],
                           textElideMode=Enum("Qt::ElideNone")),
              button("createSysReportPushButton", "Сформировать отчет", (570, 370, 131, 26)),
              button("backToServicePushButton", "Назад", (10, 370, 75, 26)),
              button("exportSysInfoPushButton", "Экспорт в CSV", (455, 370, 101, 26))),
    )


INDEX = 44
PAGE = system_info_page()

TRANSLATIONS = {
    "Сведения о системе": ("System information", "Información del sistema"),
    "Параметр": ("Parameter", "Parámetro"),
    "Результат": ("Result", "Resultado"),
    "Примечание": ("Note", "Nota"),
    "Рекомендации": ("Recommendations", "Recomendaciones"),
    "Сформировать отчет": ("Create report", "Generar informe"),
    "Назад": ("Back", "Atrás"),
    "Экспорт в CSV": ("Export to CSV", "Exportar a CSV"),
}
