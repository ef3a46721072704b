"""One kind's records of an exchange as a sequence (ex.lines, ex.circles,
...): read in blocks, replaced by assignment, and read field by field as
columns (ex.lines.x1)."""

import array
from typing import TYPE_CHECKING, Any, Iterator, List, Sequence, TypeVar, Union, overload

from . import _bulk
from . import _native as n
from ._bulk import BLOCK, Layout

if TYPE_CHECKING:
    from .exchange import Exchange

_numpy: Any
try:  # NumPy, when it is installed, for columns
    import numpy as _numpy  # type: ignore[import,no-redef]
except ImportError:  # NumPy is optional
    _numpy = None

R = TypeVar("R")


class Records(Sequence[R]):
    """The records of one kind, in the order the host wrote them: len(),
    [i] and [i:j], iteration (a block of records per call of the library),
    assignment (ex.lines[i] = line.replace(x1=0) changes what the next
    replay gives back), and columns: ex.lines.x1 is field x1 of every line
    as a NumPy array when NumPy is installed, else as an array.array. It is
    a collections.abc.Sequence (index(), count(), `in`, reversed())."""

    __slots__ = ("_ex", "_layout")

    def __init__(self, ex: "Exchange", layout: Layout) -> None:
        self._ex = ex
        self._layout = layout

    def __len__(self) -> int:
        return int(getattr(self._ex.counts, self._layout.count_field))

    @overload
    def __getitem__(self, i: int) -> R: ...
    @overload
    def __getitem__(self, i: slice) -> List[R]: ...

    def __getitem__(self, i: Union[int, slice]) -> Union[R, List[R]]:
        layout = self._layout
        if isinstance(i, slice):
            cut = i

            def some(h: Any) -> List[R]:
                count = getattr(n.counts(h), layout.count_field)
                start, stop, step = cut.indices(count)
                if step == 1:
                    return layout.fetch(h, start, max(0, stop - start))
                return [layout.fetch(h, k, 1)[0] for k in range(start, stop, step)]
            return self._ex._using(some)

        at = i

        def one(h: Any) -> R:
            count = getattr(n.counts(h), layout.count_field)
            [p] = _bulk.positions([at], count)
            record: R = layout.fetch(h, p, 1)[0]
            return record
        return self._ex._using(one)

    def __setitem__(self, i: int, record: R) -> None:
        layout = self._layout
        c, keep = layout.to_c(record)

        def put(h: Any) -> None:
            [p] = _bulk.positions([i], getattr(n.counts(h), layout.count_field))
            n.check(h, layout.setter(h, p, n.byref(c)))
        self._ex._using(put)
        del keep

    def __iter__(self) -> Iterator[R]:
        layout = self._layout
        first = 0
        while True:
            def block(h: Any) -> List[R]:
                count = getattr(n.counts(h), layout.count_field)
                return layout.fetch(h, first, max(0, min(BLOCK, count - first)))
            records = self._ex._using(block)
            if not records:
                return
            yield from records
            first += len(records)

    def __repr__(self) -> str:
        return "<%d %s records>" % (len(self), self._layout.cls.__name__)

    def column(self, field: str) -> "array.array[Any]":
        """Field `field` of every record, as an array.array ('d' for numbers
        with a fraction, 'i' for integers), in one call of the library."""
        layout = self._layout
        return self._ex._using(lambda h: layout.column(h, field, getattr(n.counts(h), layout.count_field)))

    def __getattr__(self, field: str) -> Any:
        """A column (see column()), as a NumPy array when NumPy is installed."""
        if field.startswith("_"):
            raise AttributeError(field)
        values = self.column(field)
        return _numpy.frombuffer(values, dtype=values.typecode) if _numpy is not None else values
