"""Page 43, checkObjectPage: the service wizard: checking the vehicle."""
from kit_d import *  # noqa: F401,F403


def check_object_page():
    return page(
        "checkObjectPage",
        group("groupBox_36", "Проверка объекта", (5, 0, 701, 396),
              button("backToServicePushButton_2", "Назад", (10, 370, 75, 23)),
              report_table("checkObjectTableWidget", (10, 25, 696, 331),
                           ["Параметр", "Значение", "Примечание"]),
              button("refreshObjectTablePushButton", "Обновить", (620, 370, 75, 23))),
    )


INDEX = 43
PAGE = check_object_page()

TRANSLATIONS = {
    "Проверка объекта": ("Vehicle check", "Comprobar vehículo"),
    "Назад": ("Back", "Atrás"),
    "Параметр": ("Parameter", "Parámetro"),
    "Значение": ("Value", "Valor"),
    "Примечание": ("Note", "Nota"),
    "Обновить": ("Refresh", "Actualizar"),
}
