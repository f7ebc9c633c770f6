"""The month-start generator's calendar as the command's tests read it: one
line a day, "YYYY/MM/DD month day leap", computed from the ephemeris (not
from the table); and the rokuyō label that a lunar date has."""

import datetime
from dataclasses import dataclass

ROMAJI = {"先勝": "sensho", "友引": "tomobiki", "先負": "senbu", "仏滅": "butsumetsu", "大安": "taian", "赤口": "shakko"}
# The label of (lunar month + lunar day) mod 6.
LABEL_BY_SUM = ["大安", "赤口", "先勝", "友引", "先負", "仏滅"]


@dataclass(frozen=True)
class LunarDate:
    month: int
    day: int
    leap: bool

    @property
    def label(self):
        return LABEL_BY_SUM[(self.month + self.day) % 6]

    def text(self):
        """As the command writes it: 旧暦11月1日, 旧暦閏11月1日."""
        return f"旧暦{'閏' if self.leap else ''}{self.month}月{self.day}日"


def read_generator_days(path):
    """{date: LunarDate}, in the file's order (day by day)."""
    calendar = {}
    with open(path, encoding="ascii") as lines:
        for line in lines:
            date, month, day, leap = line.split()
            calendar[datetime.date(*map(int, date.split("/")))] = LunarDate(int(month), int(day), leap == "1")
    return calendar
