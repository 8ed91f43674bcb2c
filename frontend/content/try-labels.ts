// Support for the per-chapter "Probier's aus" tests: an experiment may only quote labels that
// its widget really shows, and each one has to name at least one control.
import type { Topic } from './types';

export interface WidgetLabels {
  /**
   * Labels, presets and readout texts the widget shows, compared without surrounding blanks.
   * Written by hand only for widgets not built yet; a built widget's labels come from mounting it.
   */
  labels: string[];
  /** Unquoted names of controls that also count as naming one ("Feld a"). */
  named?: string[];
  /** Quoted texts that name something the widget shows without being a label (a region). */
  also?: string[];
}

/** The items of the topic's `ul.try` list, without their tags. */
export function tryItems(explain: string): string[] {
  const list = explain.match(/<ul class="try">([\s\S]*?)<\/ul>/);
  return list ? [...list[1].matchAll(/<li>([\s\S]*?)<\/li>/g)].map((m) => m[1]) : [];
}

/** Texts quoted in German quotation marks. */
export function quoted(item: string): string[] {
  return [...item.matchAll(/„([^“]*)“/g)].map((m) => m[1].trim());
}

/** Problems of one chapter's experiments, as "topic: problem" lines. */
export function tryLabelProblems(
  topics: readonly Topic[],
  table: Record<string, WidgetLabels>,
): string[] {
  return topics
    .filter((topic) => topic.widget)
    .flatMap((topic) => {
      const widget = table[topic.id];
      if (!widget) return [`${topic.id}: no label table`];
      const labels = new Set(widget.labels.map((label) => label.trim()));
      const items = tryItems(topic.explain);
      const problems = items.length ? [] : [`${topic.id}: no experiments`];
      for (const item of items) {
        const quotes = quoted(item);
        for (const label of quotes.filter((q) => !labels.has(q)))
          problems.push(`${topic.id}: „${label}“ is no label of ${topic.widget}`);
        const names = (widget.named ?? []).some((name) => item.includes(name));
        if (!quotes.length && !names)
          problems.push(`${topic.id}: names no control: ${item.slice(0, 60)}`);
      }
      return problems;
    });
}
