// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { a4PageSize } from '$lib/exercises/exercise-catalog';
import { clipGeometry, clipRows, drawClip, snapToBlankRow, type ClipTarget } from './clip-render';
import { PdfCache, type PageCanvas } from './pdf-cache';
import { openPdfBytes } from './pdf-library';
import { createNodeCanvas } from './testing/node-pdfjs-assets';
import { fixturePdf, type Bar } from './testing/fixture-pdf';

vi.mock('./pdfjs-assets', () => import('./testing/node-pdfjs-assets'));

/** A white canvas with black rows: each entry is [first row, last row]. */
function rowsCanvas(height: number, inkRows: [number, number][], width = 40): PageCanvas {
  const canvas = createNodeCanvas(width, height);
  const context = canvas.getContext('2d')!;
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width, height);
  context.fillStyle = '#000';
  for (const [first, last] of inkRows) context.fillRect(0, first, width, last - first + 1);
  return canvas;
}

describe('snapToBlankRow', () => {
  // Ink on rows 40–49 and 52–60; rows 50 and 51 are blank between them.
  const canvas = rowsCanvas(100, [
    [40, 49],
    [52, 60],
  ]);

  it.each([
    ['an edge on white space stays', 30, 10, 30],
    ['an edge on a line moves to the nearest blank row', 42.2, 10, 39],
    ['at equal distance the upper blank row wins', 55.5, 10, 51],
    ['between two lines it takes the gap', 50.4, 10, 50],
    ['with no blank row in range it stays where it was', 45, 4, 45],
  ])('%s', (_, y, range, expected) => {
    expect(snapToBlankRow(canvas, 0, 40, y, range)).toBe(expected);
  });

  it('looks only at rows inside the canvas', () => {
    const top = rowsCanvas(30, [[0, 10]]);
    expect(snapToBlankRow(top, 0, 40, 3, 30)).toBe(11);
    const foot = rowsCanvas(30, [[20, 29]]);
    expect(snapToBlankRow(foot, 0, 40, 27, 30)).toBe(19);
  });

  it('looks only at the columns of the text column', () => {
    const margin = createNodeCanvas(40, 20);
    const context = margin.getContext('2d')!;
    context.fillStyle = '#fff';
    context.fillRect(0, 0, 40, 20);
    context.fillStyle = '#000';
    context.fillRect(0, 8, 5, 5); // a page number or a mark in the margin, rows 8–12
    expect(snapToBlankRow(margin, 10, 20, 10, 5)).toBe(10);
    expect(snapToBlankRow(margin, 0, 20, 10, 5)).toBe(7);
  });

  it('counts grey as text and light grey as white', () => {
    const grey = createNodeCanvas(10, 10);
    const context = grey.getContext('2d')!;
    context.fillStyle = '#c8c8c8'; // 200 + 200 + 200 = 600: white
    context.fillRect(0, 0, 10, 10);
    context.fillStyle = '#c7c7c7'; // 597: text
    context.fillRect(0, 4, 10, 3);
    expect(snapToBlankRow(grey, 0, 10, 5, 5)).toBe(3);
  });
});

describe('clipRows', () => {
  const size = { w: 100, h: 100 };
  const geometry = { pageWidth: 100, scale: 1, left: 0, width: 40 };

  it('snaps both edges of a band to blank rows', () => {
    const page = rowsCanvas(100, [
      [18, 22],
      [58, 62],
    ]);
    expect(clipRows(page, geometry, [1, 80, 40], size)).toEqual([17, 57]);
  });

  it('keeps the unsnapped rows when the snapped edges would cross', () => {
    // A thin band inside one tall line: the top snaps below the bottom's blank row.
    const page = rowsCanvas(100, [[10, 50]]);
    expect(clipRows(page, geometry, [1, 60, 52], size)).toEqual([40, 48]);
  });

  it('never leaves the page, even for a rectangle that does', () => {
    const page = rowsCanvas(100, [[0, 99]]);
    expect(clipRows(page, geometry, [1, 130, -20], size)).toEqual([0, 99]);
  });
});

describe('clipGeometry', () => {
  it.each([
    // CSS width, ratio → page width, column left and width in device pixels
    [480, 1, 582, 50, 480],
    [480, 2, 1163, 101, 959],
    [480, 3, 1745, 152, 1440],
  ])('a %i px column at ratio %i renders the page %i px wide', (css, ratio, page, left, width) => {
    const geometry = clipGeometry(a4PageSize, css, ratio);
    expect([geometry.pageWidth, geometry.left, geometry.width]).toEqual([page, left, width]);
  });
});

describe('drawClip from a real PDF', () => {
  // Task-like text: a heading bar, then lines 8 pt high every 14 pt; clip edges fall on lines.
  const bars: Bar[] = [
    [700, 690],
    ...Array.from({ length: 20 }, (_, i): Bar => [670 - 14 * i, 662 - 14 * i]),
  ];
  const cache = async () => {
    const bytes = await fixturePdf({ pages: 2, bars: { 2: bars } });
    return new PdfCache({
      bytes: () => bytes.slice(),
      open: openPdfBytes,
      createCanvas: createNodeCanvas,
    });
  };
  const target = () =>
    Object.assign(createNodeCanvas(1, 1), { style: { width: '' } }) as ClipTarget;
  const rowIsBlank = (canvas: PageCanvas, row: number) => {
    const data = canvas.getContext('2d')!.getImageData(0, row, canvas.width, 1).data;
    for (let i = 0; i < data.length; i += 4)
      if (data[i] + data[i + 1] + data[i + 2] < 600) return false;
    return true;
  };

  it.each([1, 2])('cuts the band at ratio %i with blank first and last rows', async (ratio) => {
    const pages = await cache();
    const clip = target();
    // 667 lies inside the line 670–662, 500 inside 502–494, each nearer its upper edge.
    await drawClip(
      pages.renderPageCanvas.bind(pages),
      clip,
      'et',
      [2, 667, 500],
      a4PageSize,
      480,
      ratio,
    );
    const { width, scale } = clipGeometry(a4PageSize, 480, ratio);
    expect(clip.width).toBe(width);
    expect(clip.style.width).toBe('480px');
    expect(clip.height).toBeGreaterThan((667 - 500 - 2 * 8) * scale);
    expect(clip.height).toBeLessThan((667 - 500 + 2 * 8) * scale);
    expect(rowIsBlank(clip, 0)).toBe(true);
    expect(rowIsBlank(clip, clip.height - 1)).toBe(true);
    // Both edges move up out of the lines they fell on: the twelve lines from 670 to 516.
    let lines = 0;
    for (let row = 1; row < clip.height; row++) {
      if (rowIsBlank(clip, row - 1) && !rowIsBlank(clip, row)) lines++;
    }
    expect(lines).toBe(12);
  });
});
