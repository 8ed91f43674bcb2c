import { expect, test } from 'vitest';
import {
  LIST_SEPARATORS_KEEP_COMMA,
  LIST_SEPARATORS_NO_COMMA,
  parseNumberList,
} from './number-list';

test.each([
  ['1, 2;3  4', {}, [1, 2, 3, 4]],
  ['2, abc, -1.5, 3x', {}, [2, -1.5]],
  ['2, 3x', { leading: true }, [2, 3]],
  ['1, -2; 0.5 2,5', { split: LIST_SEPARATORS_KEEP_COMMA }, [1, -2, 0.5]], // "2,5" is no point number
  ['1,5; 2,25 3', { split: LIST_SEPARATORS_NO_COMMA, decimalComma: true }, [1.5, 2.25, 3]],
  ['\u22122 1e2', {}, [-2, 100]],
  ['', {}, []],
  [' ;, ', {}, []],
])('parseNumberList(%j, %j)', (text, options, want) => {
  expect(parseNumberList(text, options)).toEqual(want);
});
