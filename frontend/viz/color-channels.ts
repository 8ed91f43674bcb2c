// Turns any CSS colour text (hex with alpha, rgb(), named, color-mix …) into RGBA bytes by
// letting the browser paint one pixel: the heat map writes its cells straight into an image.

export type Rgba = readonly [number, number, number, number];

const cache = new Map<string, Rgba>();
let probe: CanvasRenderingContext2D | null = null;

export function colorChannels(color: string): Rgba {
  const known = cache.get(color);
  if (known) return known;
  probe ??= document.createElement('canvas').getContext('2d', { willReadFrequently: true });
  if (!probe) return [0, 0, 0, 255];
  probe.canvas.width = probe.canvas.height = 1;
  probe.clearRect(0, 0, 1, 1);
  probe.fillStyle = color;
  probe.fillRect(0, 0, 1, 1);
  const [r, g, b, a] = probe.getImageData(0, 0, 1, 1).data;
  const rgba: Rgba = [r, g, b, a];
  if (cache.size > 64) cache.clear();
  cache.set(color, rgba);
  return rgba;
}
